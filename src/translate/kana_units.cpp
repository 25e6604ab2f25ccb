/*
 * Converts the UTF-8 kana, Greek and symbol tables into two-byte CP932 units, which callers reach
 * through one shared table built on the first request.
 */
#include "translate/kana_units.h"

#include <string_view>

#include "platform/cp932.h"

namespace tevo::kana {

uint16_t unit_of(std::string_view utf8_char) {
  auto sj_text = utf8_to_cp932(utf8_char);
  if (!sj_text || sj_text->size() != 2) return 0;
  // The casts to unsigned keep bytes of 80h and above from being sign-extended where char is
  // signed: あ is 82h A0h and gives 82A0h.
  return static_cast<uint16_t>((static_cast<uint8_t>((*sj_text)[0]) << 8) |
                               static_cast<uint8_t>((*sj_text)[1]));
}

namespace {

// The first UTF-8 character of s, and the rest.
std::string_view first_char(std::string_view s) {
  if (s.empty()) return s;
  auto lead = static_cast<uint8_t>(s[0]);
  // The lead byte tells the character's length: E3h gives 3, so きゃ splits after three of its six
  // bytes.
  size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return s.substr(0, n < s.size() ? n : s.size());
}

KanaUnits convert_all() {
  KanaUnits u;
  for (size_t i = 0; i < u.hiragana.size(); ++i) u.hiragana[i] = unit_of(kHiraganaTable[i]);
  for (size_t i = 0; i < u.full_width.size(); ++i) u.full_width[i] = unit_of(kFullWidthTable[i]);
  for (size_t i = 0; i < u.greek_capital.size(); ++i) {
    u.greek_capital[i] = unit_of(kGreekCapitals[i]);
    u.greek_small[i] = unit_of(kGreekSmall[i]);
  }
  for (int i = 0; i < kCombinationCount; ++i) {
    std::string_view r = kCombinations[i].result;
    std::string_view first = first_char(r);
    u.combination[i][0] = unit_of(first);
    // A one-character result such as ヴ has nothing left after its first character, so its second
    // unit is 0.
    u.combination[i][1] = r.size() > first.size() ? unit_of(r.substr(first.size())) : 0;
  }
  for (size_t i = 0; i < u.symbol.size(); ++i) u.symbol[i] = unit_of(kSymbolTable[i]);
  return u;
}

}  // namespace

const KanaUnits& kana_units() {
  // Constant data derived once from the UTF-8 tables.
  static const KanaUnits units = convert_all();
  return units;
}

}  // namespace tevo::kana
