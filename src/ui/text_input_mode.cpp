/*
 * Forwards the text_input setting to the keyboard, and does nothing when the platform has none.
 */
#include "ui/text_input_mode.h"

#include "editor/editor.h"

namespace tevo {

void apply_text_input_mode(Editor& ed) {
  if (ed.platform.keyboard == nullptr) return;
  ed.platform.keyboard->set_text_input(ed.settings.text_input != 0);
}

}  // namespace tevo
