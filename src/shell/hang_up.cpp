/*
 * Rescues a modified, loaded document through write_data_file and answers the temp file's host
 * path, or t.temp itself when host_path fails.
 */
#include "shell/hang_up.h"

#include "editor/editor.h"
#include "files/write_data_file.h"

namespace tevo {

std::string keep_unsaved_work(Editor& ed) {
  if (!ed.doc.document_modified || !ed.shell.document_loaded || ed.platform.dos == nullptr) {
    return {};
  }
  SaveTarget t;
  if (!write_data_file(ed, t)) return {};
  std::string host;
  bool exists = false;
  if (ed.platform.dos->host_path(t.temp, host, exists) != 0) return t.temp;
  return host;
}

}  // namespace tevo
