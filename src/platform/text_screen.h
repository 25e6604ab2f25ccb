#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tevo::platform {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRowsMax = 25;

// PC-9801 text attribute bits.
namespace attr {
inline constexpr uint8_t visible = 0x01;
inline constexpr uint8_t blink = 0x02;
inline constexpr uint8_t reverse = 0x04;
inline constexpr uint8_t underline = 0x08;
inline constexpr uint8_t colour_mask = 0xE0;  // bits 5-7: blue (0x20), red (0x40), green (0x80)
inline constexpr uint8_t white = 0xE1;
}  // namespace attr

// One character cell of text memory: a byte of CP932 text (a double-byte character takes two
// cells, lead byte then trail byte) and its attribute.
struct ScreenCell {
  uint8_t byte = ' ';
  uint8_t attribute = attr::white;
  bool operator==(const ScreenCell&) const = default;
};

enum class CursorShape : uint8_t { full, short_ };

// A place on the text screen, counted from 0.
struct ScreenPosition {
  int row = 0;
  int column = 0;
  bool operator==(const ScreenPosition&) const = default;
};

// A 16 x 16 user-defined glyph: one 16-bit word a row, bit 15 is the leftmost dot.
using GlyphBitmap = std::array<uint16_t, 16>;

// The PC-9801 text screen: 80 x 25 (or 80 x 20) cells, the console cursor, the user-defined
// character set and the state of the graphics plane. Rows and columns are counted from 0 here;
// the editor's own row numbers (from 1) are converted by the callers.
struct TextScreen {
  int rows = kScreenRowsMax;  // 25 or 20
  std::array<std::array<ScreenCell, kScreenColumns>, kScreenRowsMax> cells{};

  // Console cursor and the attribute used for console output.
  int cursor_row = 0;
  int cursor_column = 0;
  uint8_t attribute = attr::white;
  bool cursor_visible = true;
  bool cursor_blink = true;
  CursorShape cursor_shape = CursorShape::full;

  // The system's function-key line ("\e[>1h" hides it, "\e[>1l" shows it).
  bool function_key_line = true;

  // User-defined characters: the glyph of braille cell c (20h..5Fh) is the double-byte code
  // EBh, c + 7Fh; glyphs[c - 20h] holds its bitmap. Glyph 0 (the blank cell) is a frame.
  std::array<GlyphBitmap, 64> glyphs{};
  bool glyphs_loaded = false;

  // Graphics plane: the dotted guide behind the text rows.
  bool graphic_guide = false;
  int graphic_guide_rows = 0;  // text rows the guide covers (set by the one who draws it)

  // Bumped on every change, so a renderer can skip a frame that did not change.
  uint64_t generation = 0;

  void set_rows(int n);  // 25 or 20; clears the screen
  void clear();          // blanks with white, cursor home
  void clear_row(int row, uint8_t attribute = attr::white);
  // Writes bytes at (row, column) with one attribute. Writes past column 80 continue on the next
  // row; writes past the last row are dropped. Returns the position after the last byte written.
  // A start outside the screen writes nothing. Nothing here ever writes out of bounds.
  ScreenPosition put(int row, int column, std::string_view bytes, uint8_t attribute);
  void put_byte(int row, int column, uint8_t byte, uint8_t attribute);  // ignored off screen
  // Sets the attribute of `count` cells from (row, column), continuing on the next rows.
  void set_attribute(int row, int column, int count, uint8_t attribute);
  const ScreenCell& at(int row, int column) const { return cells[row][column]; }

  // Copies of whole rows (with attributes), for save and restore.
  using Rows = std::array<std::array<ScreenCell, kScreenColumns>, kScreenRowsMax>;
  // Rows first..last inclusive; the range is cut to the 25 rows of text memory.
  void save_rows(Rows& into, int first, int last) const;
  void restore_rows(const Rows& from, int first, int last);

  void touch() { ++generation; }
};

// The glyph code of a braille cell shown inside text: the double-byte character EBh, cell + 7Fh
// (cell 20h..5Fh gives trail bytes 9Fh..DEh).
inline constexpr uint8_t kGlyphLead = 0xEB;
inline constexpr uint8_t glyph_trail(uint8_t cell) {
  return static_cast<uint8_t>(cell + 0x7F);
}
inline constexpr bool is_glyph_trail(uint8_t b) {
  return b >= 0x9F && b <= 0xDE;
}
inline constexpr int glyph_index(uint8_t trail) {
  return trail - 0x9F;
}

}  // namespace tevo::platform
