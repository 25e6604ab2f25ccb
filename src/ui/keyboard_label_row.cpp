#include "ui/keyboard_label_row.h"

namespace tevo {

// The label row is drawn by the screen; until its drawing is in, the row stays as it is.
void show_shift_labels(Editor& ed, int set) {
  (void)ed;
  (void)set;
}

}  // namespace tevo
