#pragma once
#include <string>
#include <string_view>

#include "app/editor_loop.h"
#include "platform/key_map.h"
#include "platform/keyboard.h"
#include "support/document_builder.h"

namespace tevo::test {

// An editor in text input on a one-line document, driven through the editing loop.
struct TextInputEditor {
  TextInputEditor(int romaji, int level, std::string_view first_line = " ") {
    build_document(t.ed, {std::string(first_line)});
    t.ed.settings.text_input = 1;
    t.ed.settings.text_input_romaji = romaji;
    t.ed.settings.text_input_level = level;
  }
  // Queues keys for the keyboard: ASCII and half-width kana (CP932 bytes) as the keys that type
  // them; \b BS, \t TAB, \x1b ESC, \x1d cursor left.
  TextInputEditor& type(std::string_view keys) {
    for (char ch : keys) {
      const auto c = static_cast<uint8_t>(ch);
      switch (c) {
        case '\b':
          t.keyboard.bios_key(platform::scan::bs, 0x08, 10);
          continue;
        case '\t':
          t.keyboard.bios_key(platform::scan::tab, 0x09, 10);
          continue;
        case 0x1B:
          t.keyboard.bios_key(platform::scan::esc, 0x1B, 10);
          continue;
        case 0x1D:
          t.keyboard.bios_key(platform::scan::left, 0, 10);
          continue;
        case ' ':
          t.keyboard.bios_key(platform::scan::space, ' ', 10);
          continue;
        default:
          break;
      }
      const auto key = platform::pc98_key_for_char(c);
      t.keyboard.bios_key(key ? key->first : 0, c, 10);
    }
    return *this;
  }
  // Runs the editing loop until the keys are used up.
  TextInputEditor& run() {
    try {
      while (editor_pass(t.ed)) {
      }
    } catch (const ScriptExhausted&) {
    }
    return *this;
  }
  std::string line(int n = 0) const { return dump_document(t.ed)[static_cast<size_t>(n)]; }
  int column() const { return t.ed.doc.cursor_column; }
  int beeps() const { return t.speaker.beeps(); }

  DocumentEditor t;
};

}  // namespace tevo::test
