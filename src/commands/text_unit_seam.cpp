/*
 * Reads text units as six-key input; placing one leaves the editor unchanged.
 */
#include "commands/text_unit_seam.h"

namespace tevo {

InputResult read_text_unit(Editor& ed) {
  return ReadSixKeyInput(ed);
}

void place_text_unit(Editor& ed, uint16_t value, int kind) {
  (void)ed;
  (void)value;
  (void)kind;
}

}  // namespace tevo
