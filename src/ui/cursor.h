#pragma once

namespace tevo {

struct Editor;

// Puts the screen cursor on the text cursor (cursor_row, cursor_column) as the rows are drawn.
void place_cursor(Editor& ed);
// The full-height cursor, or the short one (the cursor past the last cell of 40-cell lines in
// insert mode); blinking unless cursor_blink is off.
void set_cursor_shape(Editor& ed, bool short_shape);
void show_cursor(Editor& ed, bool on);

}  // namespace tevo
