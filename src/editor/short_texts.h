#pragma once
#include <array>
#include <string>

namespace tevo {

// The 48 short texts: entry i belongs to the key byte B0h + i (the half-width katakana ｰ to ﾟ)
// and holds at most 32 braille cells.
inline constexpr int kShortTextCount = 48;
inline constexpr size_t kShortTextCells = 32;
inline constexpr unsigned char kShortTextFirstKey = 0xB0;

struct ShortTexts {
  std::array<std::string, kShortTextCount> texts;
  bool changed = false;  // a registration stored a different text; cleared once written
};

}  // namespace tevo
