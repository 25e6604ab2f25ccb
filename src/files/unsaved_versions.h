#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tevo {

struct Editor;

// Versions of a book that were never saved over it: copies kept when the terminal closed
// ("BOOK_KEPT.TVO", "BOOK_KEPT2.TVO", ...) and whole temp files of saves cut short
// ("TEVO01.$T$", ...), newer than the book (or as new). Partial temp files of saves cut short
// are removed on the way: they hold nothing whole and only take room.
struct UnsavedVersions {
  std::string newest;              // empty when there is none
  std::vector<std::string> temps;  // the temp files among them
};
UnsavedVersions find_unsaved_versions(Editor& ed, const std::string& book);

// Says that the newest such version is there and offers to open it instead of the book (yes,
// no or ESC). Answers its path when the user takes it. The temp files passed over go once the
// book is saved.
std::optional<std::string> offer_unsaved_version(Editor& ed, const std::string& book);

// After the book was saved: the version it was opened from is in the book now, and goes, with
// the temp files passed over when it was opened.
void forget_recovered_version(Editor& ed);

}  // namespace tevo
