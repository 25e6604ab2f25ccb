#include "speech/read_aloud.h"

#include "editor/editor.h"
#include "speech/speech.h"

namespace tevo {

void speak_cell_at_cursor(Editor& ed, bool short_form) {
  (void)ed;
  (void)short_form;
}
void read_line(Editor& ed, std::string_view cells) {
  (void)ed;
  (void)cells;
}
bool read_aloud(Editor& ed, ReadAloudKind kind) {
  (void)ed;
  (void)kind;
  return true;
}
void speak_position(Editor& ed, int mode) {
  (void)ed;
  (void)mode;
}

}  // namespace tevo
