// The file commands that move pages between the document and another data file.
#include <string>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "editor/go_to_line.h"
#include "editor/line_list.h"
#include "files/document_context.h"
#include "files/file_messages.h"
#include "files/load_data_file.h"
#include "files/page_range_dialog.h"
#include "files/save_document.h"
#include "files/write_out.h"
#include "translate/japanese_text_insert.h"
#include "ui/screen.h"

namespace tevo {
namespace {

constexpr int kLastPage = 999;

long current_page(const Editor& ed) {
  return (ed.doc.current_line_no - 1) / std::max(ed.settings.lines_per_page, 1) + 1;
}

}  // namespace

void InsertFile(Editor& ed) {
  stash_document(ed);
  const long target = current_page(ed);
  ed.doc.range_first_page = 1;
  ed.doc.range_last_page = kLastPage;
  long inserted = 0;
  std::string name;
  if (page_range_dialog(ed, static_cast<int>(target), FilePurpose::insertion, name)) {
    DocumentContext& parked = ed.files.contexts[0];
    // The old lines now belong to the parked context. The working document lets go of them, so
    // that after loading it describes only the lines to be inserted.
    ed.doc.first_line = nullptr;
    ed.doc.line_count = 0;
    // A text file comes in as the braille draft of its Japanese text.
    const int loaded = names_japanese_text(name) ? load_japanese_text(ed, name)
                                                 : load_data_file(ed, name, kLoadInsert);
    if (loaded == 1 && ed.doc.first_line != nullptr) {
      // The splice works on a DocumentState, so the ends of the parked chain are lent to a
      // temporary one and copied back afterwards, as an insertion before page 1 gives the chain a
      // new first line.
      DocumentState into;
      into.first_line = parked.first_line;
      into.last_line = parked.end_line;
      if (splice_before_page(ed, into, target)) {
        parked.first_line = into.first_line;
        parked.end_line = into.last_line;
        inserted = ed.doc.line_count;
        parked.modified = true;
      }
    }
  }
  // Runs on abandoned and failed insertions too, since the document was parked before the dialog.
  // The inserted lines are added to the count only after it, when ed.doc is the whole document
  // again.
  restore_document(ed);
  if (inserted > 0) {
    DocumentState& doc = ed.doc;
    doc.line_count += inserted;
    doc.page_count = doc.line_count / std::max(ed.settings.lines_per_page, 1) + 1;
    go_to_page_start(ed, target);
    full_redraw(ed);
  }
}

bool write_out_pages(Editor& ed) {
  stash_document(ed);
  const int read_only = ed.settings.read_only;
  ed.settings.read_only = 0;
  // The page field holds three digits, so a cursor on page 1200 starts the range at 999.
  ed.doc.range_first_page = static_cast<int>(std::min<long>(current_page(ed), kLastPage));
  ed.doc.range_last_page = kLastPage;
  std::string name;
  bool written = false;
  if (page_range_dialog(ed, 0, FilePurpose::write_out, name)) {
    ed.doc.document_modified = true;
    written = save_document(ed) == 1;
  }
  restore_document(ed);
  ed.settings.read_only = read_only;
  // The local name is used because document_name belongs to the restored document again.
  if (written) show_written(ed, name);
  return written;
}

void WriteOut(Editor& ed) {
  write_out_pages(ed);
}

}  // namespace tevo
