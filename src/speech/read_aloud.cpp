#include "speech/read_aloud.h"

#include "editor/editor.h"

namespace tevo {

// No speech device is driven yet, so there is nothing to read aloud.
void announce_page(Editor& ed) {
  (void)ed;
}
void announce_line(Editor& ed) {
  (void)ed;
}
void speak_cell_at_cursor(Editor& ed, bool short_form) {
  (void)ed;
  (void)short_form;
}

}  // namespace tevo
