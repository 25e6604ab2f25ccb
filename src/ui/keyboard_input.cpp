#include "ui/keyboard_input.h"

#include <algorithm>
#include <array>

#include "editor/editor.h"
#include "platform/break_flag.h"
#include "serial/link.h"
#include "speech/speech.h"
#include "ui/labels.h"
#include "ui/messages.h"

namespace tevo {
namespace {

constexpr int kModifierGroup = 0x0E;
// How long a reader sleeps between looks while speech or the link waits to be served.
constexpr int kServiceIdleMs = 10;

// The characters with which CTRL stays part of the key code; with any other, CTRL+letter is
// just its control code.
constexpr std::array<uint8_t, 40> kCtrlList = {
    0x1C, 0x1D, 0x1E, 0x1F, 0x20, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8,
    0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, '0',  '1',  '2',  '3',  '4',  '5',
    '6',  '7',  '8',  '9',  '-',  '/',  '*',  '+',  '=',  '.',  ',',  0x09};

bool in_ctrl_list(uint8_t c) {
  return std::find(kCtrlList.begin(), kCtrlList.end(), c) != kCtrlList.end();
}

bool is_prefix(uint8_t c) {
  return c == key_modifier::prefix_q || c == key_modifier::prefix_k || c == key_modifier::prefix_l;
}

bool is_letter(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
uint8_t upper(uint8_t c) {
  return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 0x20) : c;
}

// GRPH gives graphic characters; the key code takes the letter or sign engraved on the key.
struct GrphKey {
  uint8_t scan, character;
};
constexpr std::array<GrphKey, 18> kGrphKeys = {{
    {0x13, 'R'},
    {0x19, 'P'},
    {0x1A, '@'},
    {0x1D, 'A'},
    {0x1E, 'S'},
    {0x20, 'F'},
    {0x24, 'K'},
    {0x25, 'L'},
    {0x29, 'Z'},
    {0x2A, 'X'},
    {0x2B, 'C'},
    {0x2D, 'B'},
    {0x2E, 'N'},
    {0x2F, 'M'},
    {0x30, ','},
    {0x31, '.'},
    {0x32, '/'},
    {0x0D, '\\'},
}};

// The keys SenseCtrlKey finds in the matrix: the BIOS gives no character for CTRL with most
// of them.
struct SensedKey {
  int group;
  uint8_t bit;
  uint8_t character;
};
constexpr std::array<SensedKey, 15> kSensedKeys = {{
    {0, 0x02, '1'},
    {0, 0x04, '2'},
    {0, 0x08, '3'},
    {0, 0x10, '4'},
    {0, 0x20, '5'},
    {0, 0x40, '6'},
    {0, 0x80, '7'},
    {1, 0x01, '8'},
    {1, 0x02, '9'},
    {1, 0x04, '0'},
    {1, 0x08, '='},
    {4, 0x40, '+'},
    {4, 0x80, '*'},
    {6, 0x01, ','},
    {6, 0x02, '.'},
}};

bool is_sensed_scan(uint8_t scan) {
  return std::any_of(kSensedKeys.begin(), kSensedKeys.end(), [scan](const SensedKey& k) {
    return k.group == scan >> 3 && k.bit == 1u << (scan & 7);
  });
}

}  // namespace

uint8_t read_shift_modifier(Editor& ed) {
  const uint8_t g = ed.platform.keyboard->matrix_group(kModifierGroup);
  const bool shift = g & 0x01, ctrl = g & 0x10, grph = g & 0x08;
  if (grph || (shift && ctrl)) return key_modifier::grph;
  if (shift) return key_modifier::shift;
  if (ctrl) return key_modifier::ctrl;
  return key_modifier::none;
}

uint8_t TranslateKey(Editor& ed, uint8_t scan, uint8_t character, uint8_t modifier) {
  switch (scan) {
    case 0x0E:
      return 0xEE;
    case 0x35:
    case 0xA5:
    case 0xB5:
      return 0xEF;
    case 0x51:
    case 0xA1:
    case 0xB1:
      return 0xF0;
    case 0x36:
      return 0xEA;
    case 0x37:
      return 0xEB;
    case 0x38:
      return 0x10;
    case 0x39:
      return 0x07;
    case 0x3A:
      return 0x1E;
    case 0x3B:
      return 0x1D;
    case 0x3C:
      return 0x1C;
    case 0x3D:
      return 0x1F;
    case 0x3E:
    case 0xAE:
      return 0xEC;
    case 0x3F:
      return 0xED;
    case 0x60:
      FlushKeys(ed);
      return 0x1B;
    default:
      break;
  }
  if (scan >= 0x62 && scan <= 0x6B) return static_cast<uint8_t>(0xE0 + scan - 0x62);
  if (scan >= 0x82 && scan <= 0x8B) return static_cast<uint8_t>(0xE0 + scan - 0x82);
  if (scan >= 0x92 && scan <= 0x9B) return static_cast<uint8_t>(0xE0 + scan - 0x92);
  if (modifier == key_modifier::grph) {
    for (const GrphKey& k : kGrphKeys) {
      if (k.scan == scan) return k.character;
    }
  }
  // On the ten-key layouts the keys beside the dot keys edit.
  const int type = ed.settings.keyboard_type;
  if (modifier == key_modifier::none && !ed.settings.text_input) {
    if (type == 2 || type == 5) {
      switch (scan) {
        case 0x42:
          return 0xEE;
        case 0x43:
          return 0x20;
        case 0x44:
          return 0x07;
        case 0x4F:
          return 0x09;
        default:
          break;
      }
    }
    if (type == 2) {
      if (scan == 0x4B) return 0x1D;
      if (scan == 0x4C) return 0x1C;
    }
  }
  return character;
}

bool SenseCtrlKey(Editor& ed, uint8_t scan, uint8_t& character, bool present) {
  // A CTRL key that the buffer holds and that the matrix cannot tell (CTRL+Z, CTRL+Right…) is
  // a key of its own: never replaced, never taken for a repeat.
  if (present && !is_sensed_scan(scan)) {
    ed.keys.last_ctrl_sense = 0;
    return true;
  }
  auto& keyboard = *ed.platform.keyboard;
  uint8_t found = 0;
  int read_group = -1;
  uint8_t bits = 0;
  for (const SensedKey& k : kSensedKeys) {
    if (k.group != read_group) {
      read_group = k.group;
      bits = keyboard.matrix_group(k.group);
    }
    if (bits & k.bit) {
      found = k.character;
      break;
    }
  }
  if (found == 0) {
    ed.keys.last_ctrl_sense = 0;
    return present;
  }
  // Held down, the key gives one code per press, not a stream.
  character = found;
  const bool repeat = found == ed.keys.last_ctrl_sense;
  ed.keys.last_ctrl_sense = found;
  return !repeat;
}

uint16_t ReadKeyCode(Editor& ed) {
  auto& keyboard = *ed.platform.keyboard;
  const bool text_input = ed.settings.text_input;
  for (;;) {
    // The notetaker's keys come first; a key waiting on the keyboard stays for the next read.
    if (ed.settings.notetaker_link) {
      SerialLink link = serial_link(ed);
      link_poll(link);
      if (const uint16_t code = link_read_key(link)) return code;
    }
    speech_pump(ed);
    uint8_t modifier = read_shift_modifier(ed);
    if (modifier != ed.keys.last_modifier) {
      show_shift_labels(ed, label_set_for_modifier(modifier));
      ed.keys.last_modifier = modifier;
    }

    const auto key = keyboard.read_if_waiting();
    bool present = key.has_value();
    uint8_t scan = key ? key->scan : 0;
    uint8_t character = key ? key->character : 0;
    if (present && text_input && modifier != key_modifier::shift &&
        modifier != key_modifier::ctrl) {
      // The ten-key "." and "," type the kana full stop and the apostrophe.
      if (scan == 0x50)
        scan = 0x29, character = 0xAF;
      else if (scan == 0x4F)
        scan = 0x07, character = 0x27;
    }
    if (break_flag.exchange(false)) {
      scan = 0x00, character = 0x1B, present = true;
    }
    if (modifier == key_modifier::ctrl) present = SenseCtrlKey(ed, scan, character, present);
    if (!present) {
      // An input method's text waits on the console side; the text-input reader takes it. (A
      // key let in meanwhile is read as a key.)
      if (text_input && !keyboard.look() && keyboard.console_input_waiting()) {
        return kInputMethodTextWaiting;
      }
      keyboard.wait_for_input(idle_wait_ms(ed));
      continue;
    }

    if (!text_input && is_letter(character)) character = upper(character);
    character = TranslateKey(ed, scan, character, modifier);
    if (text_input && modifier == key_modifier::shift &&
        ((character >= 0x20 && character <= 0x2B) || (character >= 0x3A && character <= 0xDF))) {
      modifier = key_modifier::none;  // SHIFT is part of the character
    }
    if (modifier == key_modifier::ctrl && !in_ctrl_list(character)) modifier = key_modifier::none;

    if (is_prefix(character)) {
      // The second key of a two-key sequence: a letter counts as its control code, so that
      // ^Q W and ^Q CTRL+W are one code. It is taken as the first was, so that emptying the
      // buffer after the sequence drops only its own keys, not those typed after it.
      uint8_t second = 0;
      for (;;) {
        if (const auto k = keyboard.read_if_waiting()) {
          second = TranslateKey(ed, k->scan, k->character, modifier);
          if (k->scan == platform::scan::stop) break_flag = false;  // STOP is this key only
          break;
        }
        if (break_flag.exchange(false)) {
          second = 0x1B;
          break;
        }
        speech_pump(ed);
        keyboard.wait_for_input(idle_wait_ms(ed));
      }
      if (is_letter(second)) second = static_cast<uint8_t>(upper(second) - 0x40);
      return static_cast<uint16_t>(character << 8 | second);
    }
    return static_cast<uint16_t>(modifier << 8 | character);
  }
}

int idle_wait_ms(const Editor& ed) {
  const bool served = ed.settings.speech_on() || ed.settings.notetaker_link;
  return served ? kServiceIdleMs : -1;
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
  SerialLink link = serial_link(ed);
  link_flush_receive(link);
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
  speech_note_key(ed, key->character);
  const uint8_t shift = keyboard.shift_status();
  int result = 0;
  switch (key->character) {
    case '5':  // quiet now, go on with the next utterance
      speech_flush(ed);
      FlushKeys(ed);
      break;
    case '.':
      if (shift & platform::shift_bit::ctrl) {
        if (speech_toggle(ed)) {
          beep_once(ed);
        } else {
          beep_twice(ed);
        }
        FlushKeys(ed);
        result = -1;
      } else if (shift & platform::shift_bit::grph) {
        // GRPH+. is a key of its own
      } else if (!ed.settings.text_input || (shift & platform::shift_bit::shift)) {
        // A pause: speech waits until the next key.
        beep_once(ed);
        FlushKeys(ed);
        while (!KeyWaiting(ed) && !break_flag) keyboard.wait_for_input(idle_wait_ms(ed));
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

void apply_text_input_mode(Editor& ed) {
  if (ed.platform.keyboard == nullptr) return;
  ed.platform.keyboard->set_text_input(ed.settings.text_input);
}

}  // namespace tevo
