#include "commands/handlers.h"
#include "editor/editor.h"
#include "platform/break_flag.h"
#include "serial/link.h"
#include "speech/speech.h"
#include "ui/keyboard_input.h"
#include "ui/messages.h"

namespace tevo {
namespace {
constexpr int kIdleMs = 10;
}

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
  link_flush_receive(ed);
}

int stop_key_poll(Editor& ed) {
  auto& keyboard = *ed.platform.keyboard;
  if (speech_queue_idle(ed)) return 0;
  const auto key = keyboard.look();
  if (break_flag.exchange(false)) {
    speech_request_stop(ed);
    return -1;
  }
  if (!key) return 0;
  const uint8_t shift = keyboard.shift_status();
  int result = 0;
  switch (key->character) {
    case '5':  // quiet now, go on with the next utterance
      speech_flush(ed);
      FlushKeys(ed);
      break;
    case '.':
      if (shift & platform::shift_bit::ctrl) {
        SpeechToggle(ed);
        FlushKeys(ed);
        result = -1;
      } else if (shift & platform::shift_bit::grph) {
        // GRPH+. is a key of its own
      } else if (ed.settings.text_input == 0 || (shift & platform::shift_bit::shift)) {
        // A pause: speech waits until the next key.
        beep_once(ed);
        FlushKeys(ed);
        while (!KeyWaiting(ed) && !break_flag) keyboard.wait_for_input(kIdleMs);
        FlushKeys(ed);
        beep_twice(ed);
      }
      break;
    case 0x1B:
      if (!(shift & platform::shift_bit::shift)) result = -1;
      break;
    default:  // the key stays for the next reader
      break;
  }
  if (result == -1) speech_request_stop(ed);
  return result;
}

}  // namespace tevo
