#pragma once
#include <optional>
#include <string>

namespace tevo {

struct Editor;

// Versions of a book that were never saved over it: copies kept when the terminal closed
// ("BOOK_KEPT.TVO", "BOOK_KEPT2.TVO", ...) and whole temp files of saves cut short
// ("TEVO01.$T$", ...). Partial temp files of saves cut short are removed on the way: they hold
// nothing whole and only take room. Answers the newest version that is newer than the book (or
// as new), a whole data file.
std::optional<std::string> find_unsaved_version(Editor& ed, const std::string& book);

// Says that such a version is there and offers to open it instead of the book (yes, no or
// ESC). Answers its path when the user takes it.
std::optional<std::string> offer_unsaved_version(Editor& ed, const std::string& book);

// After the book was saved: the version it was opened from is in the book now, and goes.
void forget_recovered_version(Editor& ed);

}  // namespace tevo
