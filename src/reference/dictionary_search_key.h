#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tevo {

// A dictionary key as the search uses it (all CP932).
struct DictionaryKey {
  std::string search;          // the bytes looked for in the dictionary lines
  std::string highlight;       // what is marked in listed lines: the full-width hiragana form
  bool show_readings = false;  // the key began with "/": the readings are listed too
  std::string word;            // the key as typed, without "/" and trailing blanks
};

// The typed key prepared: a leading "/" shows the readings; ASCII letters in upper case,
// trailing blanks dropped; a full-width blank becomes □ (81h A0h), and so does a half-width
// blank when the key starts with a double-byte character (after at most one blank), since the
// dictionaries write the blanks of Japanese entries that way.
DictionaryKey prepare_dictionary_key(std::string_view typed);

// The full-width hiragana form of a key (a leading "*" or "＊" left out): half-width katakana
// as hiragana, joined with a following voiced or semi-voiced mark where the kana takes one
// (ｶﾞ = が, ﾊﾟ = ぱ, ｳﾞ = ヴ; otherwise the mark stays as ゛ or ゜), ASCII as its full-width
// form, double-byte characters as they are.
std::string dictionary_highlight_form(std::string_view key);

// The text in half-width form: full-width kana as half-width katakana with separate marks,
// full-width letters, digits and signs as ASCII; characters without a half-width form stay.
std::string half_width_form(std::string_view text);

// The word of a braille line at the cursor column (from 1): the cells up to the next blank,
// one trailing period, question mark, hyphen or comma cell left out. None when the cursor
// stands on a blank or past the text, or nothing is left.
std::optional<std::string> braille_word_at(std::string_view cells, int column);

}  // namespace tevo
