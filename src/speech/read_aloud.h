#pragma once

namespace tevo {

struct Editor;

// Reading aloud. Without a speech device these say nothing.
void announce_page(Editor& ed);  // "page n" form, after a move to another page
void announce_line(Editor& ed);  // "line n" form, after a move to another line
// The cell at the cursor; `short_form` when a beep already told the user it was typed.
void speak_cell_at_cursor(Editor& ed, bool short_form);

}  // namespace tevo
