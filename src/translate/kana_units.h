#pragma once
#include <array>
#include <cstdint>

#include "translate/kana_tables.h"

namespace tevo::kana {

// The CP932 two-byte units of the reader's tables, converted from their UTF-8 forms.
struct KanaUnits {
  std::array<uint16_t, 63> hiragana{};    // half-width code A1h..DFh
  std::array<uint16_t, 95> full_width{};  // ASCII 20h..7Eh
  std::array<uint16_t, 24> greek_capital{};
  std::array<uint16_t, 24> greek_small{};
  std::array<std::array<uint16_t, 2>, kCombinationCount> combination{};  // second 0 if none
  std::array<uint16_t, static_cast<int>(Sym::kCount)> symbol{};
};

// Converted once, at first use; the conversion of every entry is checked by the tests.
const KanaUnits& kana_units();

// The unit of one UTF-8 character (0 when it has no two-byte CP932 form).
uint16_t unit_of(std::string_view utf8_char);

// Kana units span ぁ (829Fh) .. ヶ (8396h).
inline constexpr bool is_kana_unit(uint16_t u) {
  return u >= 0x829F && u <= 0x8396;
}
// The braille glyph unit of a cell.
inline constexpr uint16_t braille_unit(uint8_t cell) {
  return static_cast<uint16_t>(0xEB00 | (cell + 0x7F));
}

}  // namespace tevo::kana
