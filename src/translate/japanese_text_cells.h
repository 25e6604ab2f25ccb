#pragma once
#include <string>
#include <vector>

#include "translate/japanese_text_words.h"

namespace tevo::jtext {

// The braille cells of one line's tokens: kana through kana_to_braille, digits, letters and
// the first cell of each kana word typed by the text-input rules, which put the number sign,
// the foreign-letter sign, the capital signs and the connector. Trailing blanks are left out.
std::string line_cells(const std::vector<DraftToken>& tokens);

// Full-width katakana (UTF-8) as the half-width units kana_to_braille reads (CP932).
std::string half_width_kana(std::string_view katakana);

// A mark as the half-width unit that types it: 。 ｡, 「 ｢, （ (, ? itself.
std::string mark_units(std::string_view mark);

}  // namespace tevo::jtext
