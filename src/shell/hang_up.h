#pragma once
#include <string>

namespace tevo {

struct Editor;

// Raised from a key wait when the terminal went away (SIGHUP) or the program was asked to end
// (SIGTERM): the editor keeps unsaved work and ends by itself.
struct HangUp {
  int signal = 0;
};

// A modified document is written, whole and put on the disk, to a new file beside its own file
// (the save's temp file, which is never the document's file and never replaces anything).
// Answers that file's path on the file system, or empty when nothing needed keeping or it could
// not be written.
std::string keep_unsaved_work(Editor& ed);

}  // namespace tevo
