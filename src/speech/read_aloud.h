#pragma once

namespace tevo {

struct Editor;

// Reading aloud. Without a speech device these say nothing.
// The cell at the cursor; `short_form` when a beep already told the user it was typed.
void speak_cell_at_cursor(Editor& ed, bool short_form);

}  // namespace tevo
