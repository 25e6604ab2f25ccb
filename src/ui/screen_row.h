#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_screen.h"

namespace tevo {

// One screen row being put together: CP932 bytes, each with its attribute. The row is written
// whole, so nothing of an earlier row stays behind, and it is cut at column 80 where no
// double-byte character is split, so nothing is ever written past the screen.
struct ScreenRow {
  std::string bytes;
  std::string attributes;  // one attribute byte per byte

  void add(std::string_view text, uint8_t attribute);
  void add_byte(uint8_t byte, uint8_t attribute);
  void blanks(int n, uint8_t attribute = platform::attr::white);
  // Blanks up to `column` (from 0); nothing when the row is already that long.
  void pad_to(int column, uint8_t attribute = platform::attr::white);
  int width() const { return static_cast<int>(bytes.size()); }
  // Writes columns 0..79 of screen row `row` (from 0); the columns after the text are blank
  // white. A row outside the screen is not written.
  void write(platform::TextScreen& screen, int row) const;
};

}  // namespace tevo
