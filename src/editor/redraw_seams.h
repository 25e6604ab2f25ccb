#pragma once

namespace tevo {

struct Editor;

// The redraws the editor core asks of the screen. They stand for the screen's own routines
// (all text rows, the rows from one row down, the current row with its highlight), through
// which they will draw.
void redraw_text_rows(Editor& ed);
void redraw_rows_from(Editor& ed, int row);
void redraw_current_line(Editor& ed);

}  // namespace tevo
