#pragma once
#include <string>
#include <vector>

namespace tevo {

struct Editor;

// Raised from a key wait when the terminal went away (SIGHUP, or its input ended or failed) or
// the program was asked to end (SIGTERM): the editor keeps unsaved work and ends by itself.
struct HangUp {
  int signal = 0;
};

// What became of the unsaved work.
struct KeptWork {
  bool needed = false;                // the document had changes that were not saved
  std::string path;                   // where it was kept (a file-system path); empty when nowhere
  std::vector<std::string> refusals;  // each place tried in vain: "directory: reason"
};

// A modified document is written whole, and put on the disk, to a new file named after its book
// ("BOOK_KEPT.TVO", a number added when that is taken) beside the book; when that cannot be
// written, in each of `elsewhere` (file-system directories) in turn. The book itself is never
// touched. Nothing here waits for a key or asks anything: the terminal may be gone.
KeptWork keep_unsaved_work(Editor& ed, const std::vector<std::string>& elsewhere);

// The words said on the way out, in Japanese and then in English (UTF-8, one line each).
std::string kept_work_note(const KeptWork& kept);

// Adds the note, with the time, to the log file at `path` (where the message is found when the
// terminal that would have shown it is gone). False when it cannot be written.
bool log_exit_note(const std::string& path, const std::string& note);

}  // namespace tevo
