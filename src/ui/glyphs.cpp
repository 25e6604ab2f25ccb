/*
 * Draws braille cells as bitmaps and fills the text screen's glyph table with them. The
 * braille_font setting is drawn into the bitmaps themselves, so a change to it shows only after
 * register_screen_glyphs has run again.
 */
#include "ui/glyphs.h"

#include "editor/dot_mask_table.h"
#include "editor/editor.h"

namespace tevo {
namespace {

constexpr uint16_t row_bits(uint8_t left, uint8_t right) {
  return static_cast<uint16_t>(left << 8 | right);
}

}  // namespace

platform::GlyphBitmap screen_glyph(uint8_t cell, bool braille_font) {
  platform::GlyphBitmap g{};
  if (cell <= 0x20 || cell > 0x5F) {  // the blank cell (and any byte that is not a cell)
    g[2] = g[14] = row_bits(0x44, 0x44);
    g[6] = g[10] = row_bits(0x40, 0x04);
    return g;
  }
  const uint8_t dots = cell_dots(cell);
  static constexpr uint8_t kLeft[3] = {0x06, 0x0F, 0x06};
  static constexpr uint8_t kRight[3] = {0x30, 0x78, 0x30};
  for (int dot_row = 0; dot_row < 3; ++dot_row) {
    const int top = 3 + 4 * dot_row;
    // The points lie inside the blob's middle line (04h in 0Fh, 10h in 78h), so a dot that is
    // present covers its point.
    if (braille_font) g[static_cast<size_t>(top + 1)] = row_bits(0x04, 0x10);
    const bool left = dots & (0x20 >> dot_row);   // dots 1, 2, 3
    const bool right = dots & (0x04 >> dot_row);  // dots 4, 5, 6
    for (int i = 0; i < 3; ++i) {
      g[static_cast<size_t>(top + i)] |= row_bits(left ? kLeft[i] : 0, right ? kRight[i] : 0);
    }
  }
  return g;
}

void register_screen_glyphs(Editor& ed) {
  auto& screen = *ed.platform.screen;
  for (int code = 0x21; code <= 0x60; ++code) {
    const auto cell = static_cast<uint8_t>(code - 1);
    // Cells 20h..5Fh land at indexes 0..63.
    screen.glyphs[static_cast<size_t>(cell - 0x20)] = screen_glyph(cell, ed.settings.braille_font);
  }
  screen.glyphs_loaded = true;
  screen.touch();
}

}  // namespace tevo
