#include "files/open_document.h"

#include "editor/editor.h"
#include "files/ask_file_name.h"
#include "files/file_purposes.h"
#include "files/load_data_file.h"
#include "files/save_questions.h"
#include "ui/screen.h"

namespace tevo {

int choose_and_load(Editor& ed) {
  for (;;) {
    std::string name;
    if (!ask_file_name(ed, name, FilePurpose::editing)) return 0;
    if (load_data_file(ed, name, kLoadNormal) == 1) return 1;
  }
}

int open_document(Editor& ed) {
  if (ask_save_before_replace(ed) == Answer::escape) return -1;
  DocumentState& d = ed.doc;
  // The old document stays whole until a file's header has passed, so a load that fails or
  // is abandoned leaves nothing to put back.
  if (choose_and_load(ed) == 1) {
    if (!d.store_overflowed && !ed.files.read_only_chosen) ed.settings.read_only = 0;
    ed.shell.help_count = 0;
    // A version opened in place of its book is work not yet saved in it.
    d.document_modified = !ed.files.recovered_version.empty();
    d.lines_converted = false;
    d.document_number = 0;
    full_redraw(ed);
    return 1;
  }
  return 0;
}

int open_document_from_command_line(Editor& ed, const std::string& name) {
  std::string path = name;
  if (!resolve_file_name(ed, path, FilePurpose::editing)) return 0;
  return load_data_file(ed, path, kLoadNormal);
}

}  // namespace tevo
