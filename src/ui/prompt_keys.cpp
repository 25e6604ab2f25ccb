#include "ui/prompt_keys.h"

#include "editor/editor.h"
#include "platform/break_flag.h"
#include "platform/cp932.h"
#include "serial/link.h"
#include "speech/speech.h"
#include "ui/cursor.h"
#include "ui/key_definitions.h"
#include "ui/keyboard_input.h"
#include "ui/messages.h"

namespace tevo {
namespace {

constexpr uint8_t kEsc = 0x1B;

uint8_t upper_ascii(uint8_t c) {
  return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 0x20) : c;
}

// The ASCII key of a full-width digit or letter (82h 4Fh..58h, 60h..79h, 81h..9Ah), else 0.
uint8_t full_width_key(uint8_t trail) {
  if (trail >= 0x4F && trail <= 0x58) return static_cast<uint8_t>(trail - 0x1F);
  if (trail >= 0x60 && trail <= 0x79) return static_cast<uint8_t>(trail - 0x1F);
  if (trail >= 0x81 && trail <= 0x9A) return static_cast<uint8_t>(trail - 0x20 - 0x20);
  return 0;
}

}  // namespace

bool starts_double_byte(Editor& ed, uint8_t c) {
  if (!is_sjis_lead(c)) return false;
  auto& keyboard = *ed.platform.keyboard;
  if (const auto from_key = keyboard.console_byte_from_key()) return !*from_key;
  // Where the keyboard cannot say, a byte that some key sends is that key, unless its second
  // byte is already waiting: an input method delivers both bytes of a character at once.
  return !sent_by_key_definition(keyboard.key_definitions(), c) || keyboard.console_input_waiting();
}

uint8_t ReadPromptChar(Editor& ed) {
  auto& keyboard = *ed.platform.keyboard;
  uint8_t c = 0;
  for (;;) {
    if (break_flag.exchange(false)) {
      c = kEsc;
      break;
    }
    speech_pump(ed);
    const bool ready = keyboard.console_input_waiting();
    if (ed.settings.notetaker_link) {
      SerialLink link = serial_link(ed);
      link_poll(link);
      // A key on the notetaker answers as the key of its slot does at a prompt.
      if (const uint8_t from_link = link_read_prompt_key(link); from_link != 0) {
        c = from_link;
        break;
      }
    }
    if (ready) {
      c = keyboard.console_read();
      break;
    }
    // A key that sends nothing to the console (a function key not programmed for a menu) is
    // dropped; otherwise it would stay in the buffer and the wait would end at once, for ever.
    // One that came while the display was polled does send something: it is read next time.
    if (keyboard.look()) {
      if (!keyboard.console_input_waiting()) keyboard.read();
      continue;
    }
    keyboard.wait_for_input(idle_wait_ms(ed));
  }
  if (ed.settings.key_click) tone_click(ed);
  return c;
}

uint8_t ReadFreshChar(Editor& ed) {
  FlushKeys(ed);
  return ReadPromptChar(ed);
}

uint8_t ReadMenuKey(Editor& ed) {
  auto& screen = *ed.platform.screen;
  FlushKeys(ed);
  show_cursor(ed, true);
  const int row = screen.cursor_row, column = screen.cursor_column;

  uint8_t c = upper_ascii(ReadPromptChar(ed));
  if (starts_double_byte(ed, c)) {
    const uint8_t trail = ReadPromptChar(ed);
    c = c == 0x82 ? full_width_key(trail) : 0;
  }
  if (c >= 0x20 && c <= 0x7E && row >= 0 && row < screen.rows && column >= 0 &&
      column < platform::kScreenColumns) {
    screen.put_byte(row, column, c, screen.attribute);
  }
  show_cursor(ed, false);
  screen.cursor_row = row;
  screen.cursor_column = column;
  screen.touch();
  return c;
}

}  // namespace tevo
