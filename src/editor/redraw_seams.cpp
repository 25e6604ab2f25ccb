#include "editor/redraw_seams.h"

#include "editor/editor.h"

namespace tevo {

// The screen layer draws nothing yet; the document changes are complete without it.
void redraw_text_rows(Editor& ed) {
  (void)ed;
}
void redraw_rows_from(Editor& ed, int row) {
  (void)ed;
  (void)row;
}
void redraw_current_line(Editor& ed) {
  (void)ed;
}

}  // namespace tevo
