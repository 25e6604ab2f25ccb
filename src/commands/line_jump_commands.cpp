/*
 * Four handlers that pass a line kind and a direction to jump_to_line_kind, where true means
 * forward; they hold no state themselves.
 */
#include "commands/handlers.h"
#include "editor/line_kind_jump.h"

namespace tevo {

void TitleBack(Editor& ed) {
  jump_to_line_kind(ed, LineKind::title, false);
}
void TitleForward(Editor& ed) {
  jump_to_line_kind(ed, LineKind::title, true);
}
void ParagraphBack(Editor& ed) {
  jump_to_line_kind(ed, LineKind::paragraph_start, false);
}
void ParagraphForward(Editor& ed) {
  jump_to_line_kind(ed, LineKind::paragraph_start, true);
}

}  // namespace tevo
