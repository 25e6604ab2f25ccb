#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/setting_values.h"

namespace tevo {

struct Editor;

// The end-of-line markers (CP932 units).
inline constexpr uint16_t kMarkPageLine = 0x819F;  // ◆
inline constexpr uint16_t kMarkTextLine = 0x819E;  // ◇

// How the text rows look once the width rules have been applied to the grid.
struct RowLayout {
  int view = 0;               // the KanaView drawn: lines over 40 cells force katakana_signs
  bool end_marker = true;     // 40-cell lines fill the screen and leave the marker out
  bool line_numbers = false;  // no room for them beside lines over 36 cells
  bool guide = true;          // lines over 40 cells leave the guide line empty
  bool mirror = false;        // view 0 seen from the back (reversed_view off): right to left
  KanaView shown() const { return static_cast<KanaView>(view); }
};

// The layout for the current settings (views, widths, orientation).
RowLayout row_layout(const Editor& ed);

// The screen column (from 1) of the first column of cell `column` (from 1) of a text row.
int cell_screen_column(const RowLayout& layout, int column);

// The row text of a line of cells in `view`: glyphs (view 0), the back-translation (1 to 5),
// the Braille ASCII bytes (6) or the katakana signs (7), filled to `width` cells and followed
// by `mark` when `end_marker` is set. Views 1 to 5 take the width and the fill from the
// translator (cells_per_line). The cells end at a NUL; a byte that is not a cell is shown as a
// blank cell. `mirror` (view 0 only) reverses the finished row cell by cell.
std::string row_text(Editor& ed, std::string_view cells, int view, int width, bool end_marker,
                     uint16_t mark, bool mirror = false);

// The back-translation of a line for the kana views and the guide line.
std::string translated_row(Editor& ed, std::string_view cells, bool end_marker, uint16_t mark);

}  // namespace tevo
