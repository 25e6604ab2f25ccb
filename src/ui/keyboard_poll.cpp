#include "editor/editor.h"
#include "platform/break_flag.h"
#include "ui/keyboard_input.h"
#include "ui/messages.h"

namespace tevo {

uint16_t PollKey(Editor& ed) {
  auto& keyboard = *ed.platform.keyboard;
  uint16_t code = 0;
  if (const auto key = keyboard.read_if_waiting()) {
    if (ed.settings.key_click) tone_click(ed);
    if (key->scan == platform::scan::esc) {
      code = 0x1B;
    } else if (key->scan == platform::scan::roll_up) {
      code = 0xEA;
    } else if (key->scan == platform::scan::roll_down) {
      code = 0xEB;
    } else {
      code = key->character != 0 ? key->character : 0xE0;
    }
  }
  // STOP must end a long operation even when it left nothing in the key buffer.
  if (break_flag.exchange(false)) code = 0x1B;
  if (code == 0x1B) FlushKeys(ed);
  return code;
}

bool KeyWaiting(Editor& ed) {
  for (int look = 0; look < 10; ++look) {
    if (ed.platform.keyboard->look()) return true;
  }
  return false;
}

void FlushKeys(Editor& ed) {
  auto& keyboard = *ed.platform.keyboard;
  while (keyboard.look()) keyboard.read();
  // The notetaker link's receive buffer is emptied with the keys once the link is driven.
}

}  // namespace tevo
