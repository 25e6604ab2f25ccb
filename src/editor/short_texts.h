#pragma once
#include <array>
#include <string>

namespace tevo {

// The 48 short texts: entry i belongs to the key byte B0h + i (the half-width katakana ｰ to ﾟ)
// and holds at most 32 braille cells.
inline constexpr int kShortTextCount = 48;
inline constexpr size_t kShortTextCells = 32;
inline constexpr unsigned char kShortTextFirstKey = 0xB0;
inline constexpr unsigned char kShortTextLastKey = kShortTextFirstKey + kShortTextCount - 1;
// The screens show 16 entries a page, on three pages.
inline constexpr int kShortTextsPerPage = 16;

struct ShortTexts {
  std::array<std::string, kShortTextCount> texts;
  bool changed = false;  // a registration stored a different text; cleared once written
  // The entries the registration and the selection screens open on, each kept for the run.
  int register_index = 0;
  int select_index = 0;
};

}  // namespace tevo
