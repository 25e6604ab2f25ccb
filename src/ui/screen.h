#pragma once

#include "ui/screen_state.h"

namespace tevo {

struct Editor;

// The editing screen: row 1 the status line, rows 2..text_rows + 1 the text rows, then the
// guide line (shared with the message line) and the function-key labels. Text rows are counted
// from 1 here, as the cursor row is.

// The first drawing of the editing screen, before the loop starts (`initial` at start-up: the
// start line and a marked profile position are used).
void first_draw(Editor& ed, bool initial);
// After a change of mode, view, grid or screen size.
void full_redraw(Editor& ed);
// Sets the 25- or 20-line text mode when text_rows changed since it was last set.
void set_text_mode(Editor& ed);

// All text rows from top_line. Stops before a row when a key is waiting and redraw_may_stop is
// set, and then sets redraw_pending (the loop finishes the redraw once the keyboard is idle).
void redraw_text(Editor& ed);
// Text rows from `row` down, the first of them showing current_line (same type-ahead rule).
void redraw_from(Editor& ed, int row);
// One text row showing the cells `text` (a NUL-terminated line; null shows an empty line).
void draw_row(Editor& ed, const char* text, int row, bool is_cursor_row);
// The current line on the cursor row, with the cursor-row highlight.
void redraw_current_line(Editor& ed);
// Blanks one text row.
void clear_row(Editor& ed, int row);

// Screen rows 1..text_rows + 2 (status, text and guide rows), or rows 1..24 when `whole`.
void save_screen(const Editor& ed, SavedScreen& into, bool whole);
// Puts back rows 1..text_rows + 2 of a saved screen.
void restore_screen(Editor& ed, const SavedScreen& from);

// Flips no_underline, reports the new state and redraws the text rows.
void toggle_no_underline(Editor& ed);

}  // namespace tevo
