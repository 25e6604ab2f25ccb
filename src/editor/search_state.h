#pragma once
#include <array>
#include <string>

namespace tevo {

inline constexpr int kSearchHistoryEntries = 20;
// Most cells a search string holds (the widest line); the prompts accept fewer.
inline constexpr int kSearchStringCells = 66;
// The search and replacement prompts take at most this many cells.
inline constexpr int kSearchFieldCells = 30;

// The search and replacement strings and their shared history; they live as long as the
// program. Strings are kept whole: only their display is cut to the field.
struct SearchState {
  std::string search_string;  // also the copy string
  std::string replace_string;
  // Slot 0: the string being edited as it was when its prompt opened (ESC puts it back).
  // Slots 1..search_history_count: the history, most recent first. The last slot takes the
  // entry that falls off the end.
  std::array<std::string, kSearchHistoryEntries + 2> search_history{};
  int search_history_count = 1;  // slot 1 holds the empty string at start
};

}  // namespace tevo
