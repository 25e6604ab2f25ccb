#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tevo {

// One dictionary line to list: its text prepared for listing (marks and hidden reading
// blanked) and whether the key is marked in it.
struct DictionaryHit {
  std::string text;
  bool highlight = true;
};

// The lines of a dictionary's text (CP932, lines ending CR LF or LF) that the search for `key`
// lists, in order. "#" and "+," lines are no hits; a "*" heading that matches lists the "+"
// lines after it (to the next line of another kind, or to the end of the file) instead of
// itself; a match with a "%" before it on its line, or (ordinary lines) directly followed by
// ":", does not count. Unless `show_readings`, the single-byte reading up to the first "/" is
// blanked. A match must start on a character.
std::vector<DictionaryHit> dictionary_hits(std::string_view text, std::string_view key,
                                           bool show_readings);

// The bytes to append to a dictionary whose last bytes are `tail` to add `word` as a line: a
// CR LF first when the last line has none, so the word is never glued to it.
std::string dictionary_addition(std::string_view tail, std::string_view word);

}  // namespace tevo
