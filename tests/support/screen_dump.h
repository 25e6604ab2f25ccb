#pragma once
#include <string>
#include <string_view>

#include "platform/text_screen.h"

namespace tevo::test {

// The text screen as text, for tests. Cells are read the way the terminal shows them: ASCII as
// is, A1h..DFh as half-width katakana, the braille glyph codes (EBh, cell + 7Fh) as the Unicode
// braille character of the cell's dots (the blank cell's frame glyph is U+2800), other
// double-byte characters through CP932. A byte that is not text (a lead byte without its trail
// byte in the same row among them) shows as U+FFFD; a double-byte character counts as one
// piece even where `count` would cut it.

// Columns `column` .. `column` + `count` - 1 of a row, as UTF-8, blanks kept.
std::string screen_cells(const platform::TextScreen& screen, int row, int column, int count);
// One whole row, trailing blanks removed.
std::string screen_row(const platform::TextScreen& screen, int row);
// Rows 0 .. screen.rows - 1, each as screen_row, joined by '\n'.
std::string screen_text(const platform::TextScreen& screen);

// One letter a cell for its colour: k r g y b m c w (black, red, green, yellow, blue, magenta,
// cyan, white), upper case when reversed, '.' when the visible bit is clear.
std::string attribute_row(const platform::TextScreen& screen, int row);
// The exact attributes of a row as runs of hex bytes, e.g. "E1x10 85x70".
std::string attribute_runs(const platform::TextScreen& screen, int row);

// The braille characters the terminal shows for Braille ASCII cells (U+2800 + dots), each
// followed by the blank of its cell's second column.
std::string braille_of(std::string_view cells);

}  // namespace tevo::test
