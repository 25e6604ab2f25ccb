#pragma once

namespace tevo {

struct Editor;

// The function-key label row follows the shift keys: set 0 plain, 1 SHIFT, 2 CTRL, 3 GRPH.
void show_shift_labels(Editor& ed, int set);

}  // namespace tevo
