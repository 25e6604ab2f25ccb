#pragma once

namespace tevo {

struct Editor;

// Remembers where the cursor is (line, top line of the screen, column, row) for a later
// return to it.
void save_position(Editor& ed);
// Puts the cursor on line n (never on the empty end line) and arranges the screen around it;
// a number at or past the line count goes to the last line of the page at the end instead,
// column 1.
void go_to_line(Editor& ed, long n);
// Makes the first line of page p current and the top line, on row 1 (never the end line).
void go_to_page_start(Editor& ed, long p);
// Makes the last line of the current page current (the screen scrolls as it moves down),
// without drawing.
void walk_to_page_end(Editor& ed);
// walk_to_page_end, then the text rows are drawn again.
void page_end_move(Editor& ed);

}  // namespace tevo
