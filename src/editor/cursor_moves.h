#pragma once

namespace tevo {

struct Editor;

// The line moves under the cursor and scroll commands.

// Up one line (on the top row the text scrolls instead); the column stays. No page-line skip.
void cursor_up(Editor& ed);
// Down one line (on the bottom row the text scrolls instead), then over a page-number line.
void cursor_down(Editor& ed);
// The text moves down one row: the lines before the top and current lines take their places.
void scroll_up(Editor& ed);
// The text moves up one row, then over a page-number line.
void scroll_down(Editor& ed);

// The scrolls without the page-line step: the text moves down (the lines before the top and
// current lines take their places) or up. False when the text cannot move.
bool scroll_text_down(Editor& ed);
bool scroll_text_up(Editor& ed);

enum class StepDirection { up, down };
// After the cursor moved onto line n: with page lines on and n a page-number line, one more
// move the same way (a cursor move when `follow`, else a scroll). Before a downward step from
// the last line a line is appended; when that fails nothing more happens.
void page_line_step(Editor& ed, long n, StepDirection direction, bool follow);

// Column 1 of the next line (nothing on the last line).
void cursor_to_next_line_start(Editor& ed);

}  // namespace tevo
