/*
 * Lends the whole screen to a reference tool and takes it back; both calls must get the same
 * KeptScreen, which holds the old rows and row count.
 */
#include "reference/reference_screen.h"

#include "editor/editor.h"
#include "ui/labels.h"
#include "ui/screen.h"

namespace tevo {

void enter_reference_screen(Editor& ed, KeptScreen& kept) {
  ed.platform.screen->save_rows(kept.rows, 0, platform::kScreenRowsMax - 1);
  kept.text_rows = ed.settings.text_rows;
  ed.settings.text_rows = 22;
  set_text_mode(ed);
}

void leave_reference_screen(Editor& ed, const KeptScreen& kept) {
  ed.settings.text_rows = kept.text_rows;
  set_text_mode(ed);
  ed.platform.screen->restore_rows(kept.rows, 0, ed.platform.screen->rows - 1);
  show_labels(ed, kLabelSetPlain);
}

}  // namespace tevo
