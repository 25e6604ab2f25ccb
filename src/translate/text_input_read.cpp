// Reading text units: keys (and an input method's text) composed into units of the table, and
// the class that says how each unit is placed.
#include <algorithm>
#include <optional>

#include "commands/command_numbers.h"
#include "commands/handlers.h"
#include "commands/key_bindings.h"
#include "commands/text_unit_seam.h"
#include "editor/editor.h"
#include "platform/cp932.h"
#include "platform/keyboard.h"
#include "translate/input_method_text.h"
#include "translate/japanese_text_input.h"
#include "translate/text_input.h"
#include "translate/text_input_table.h"
#include "ui/cursor.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace tevo {
namespace {

using text_input::kTextInputTable;

constexpr uint8_t kSmallTsu = 0xAF;                         // ｯ
constexpr uint8_t kSyllabicN = 0xDD;                        // ﾝ
constexpr uint8_t kCommaKana = 0xA4, kFullStopKana = 0xA1;  // ､ ｡
constexpr uint8_t kKanaFirst = 0xA6, kKanaLast = 0xDD;      // ｦ .. ﾝ
constexpr int kNferGroup = 10;
constexpr uint8_t kNferBit = 0x02;
constexpr int kNferEndLooks = 100, kNferLookMs = 5;  // at most half a second

// Key codes seen during composition.
constexpr uint16_t kTab = 0x0009, kSpace = 0x0020, kEsc = 0x001B, kNfer = 0x00F0;
constexpr uint16_t kBs = 0x00EE, kCtrlH = 0x0008, kLeft = 0x001D;
constexpr uint16_t kVerticalBar = 0xFE7C;  // | is the key of a command, never text

bool is_letter(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
// The keys that may follow a consonant (and N) within a syllable.
bool is_vowel_or_y(uint8_t c) {
  return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y';
}

text_input::TableRange current_range(const Editor& ed) {
  const bool romaji = ed.settings.text_input_romaji == 2 && !ed.text_input.unit_from_text;
  return romaji ? text_input::kRomajiRange : text_input::kKanaRange;
}

// A key, or a half-width unit of the input method's text.
struct TextKey {
  uint16_t code = 0;
  bool from_text = false;
};

// Takes the input method's text waiting on the console: full-width characters become the
// half-width units they stand for; what stands for none is left out. A key's byte read that
// way (a key that came meanwhile) is kept as the key.
void take_input_method_text(Editor& ed) {
  auto& keyboard = *ed.platform.keyboard;
  auto& keys = ed.text_input.console_keys;
  // The text is taken whole, so that words holding kanji are read in their sentence.
  std::string text;
  std::optional<uint8_t> key;
  while (keyboard.console_input_waiting()) {
    const uint8_t b = keyboard.console_read();
    if (keyboard.console_byte_from_key().value_or(false)) {
      key = b;
      break;
    }
    if (is_sjis_lead(b)) {
      if (!keyboard.console_input_waiting()) break;  // half a character: nothing
      text += static_cast<char>(b);
      text += static_cast<char>(keyboard.console_read());
    } else {
      text += static_cast<char>(b);
    }
  }
  for (char unit : input_method_units(ed, text)) keys.push_back({static_cast<uint8_t>(unit), true});
  if (key) keys.push_back({*key, false});
}

TextKey read_text_key(Editor& ed) {
  auto& keys = ed.text_input.console_keys;
  for (;;) {
    if (!keys.empty()) {
      const TextInputState::ConsoleKey k = keys.front();
      keys.pop_front();
      return {k.byte, k.from_text};
    }
    const uint16_t code = ReadKeyCode(ed);
    if (code != kInputMethodTextWaiting) return {code, false};
    take_input_method_text(ed);
  }
}

// The keys typed so far stand over the braille at the cursor until the unit is complete.
void show_typed_keys(Editor& ed, int count, bool& shown) {
  if (shown) redraw_current_line(ed);
  shown = false;
  if (count == 0) return;
  place_cursor(ed);
  auto& screen = *ed.platform.screen;
  const uint8_t attribute = platform::attr::white | platform::attr::reverse;
  for (int k = 0; k < count; ++k) {
    screen.put_byte(screen.cursor_row, screen.cursor_column + k, ed.text_input.typed_key[k],
                    attribute);
  }
  screen.touch();
  shown = true;
}

void clear_unit(TextInputState& t) {
  t.typed_key = {};
  t.typed_kana = {};
  t.pending_cells = {};
}

// A unit that no record holds: ﾝ or the small tsu of a doubled consonant.
Composed made_unit(TextInputState& t, uint8_t kana, char cell) {
  clear_unit(t);
  t.typed_kana[0] = kana;
  t.pending_cells[0] = static_cast<uint8_t>(cell);
  return {ComposeEnd::unit, 0};
}

// Redraws the line over the echo when composition ends.
struct EchoCleanup {
  Editor& ed;
  bool shown = false;
  ~EchoCleanup() {
    if (shown) redraw_current_line(ed);
  }
};

// One fresh look at the matrix (group 0 starts it): is NFER down?
bool nfer_down(Editor& ed) {
  auto& keyboard = *ed.platform.keyboard;
  keyboard.matrix_group(0);
  return (keyboard.matrix_group(kNferGroup) & kNferBit) != 0;
}

int classify(Editor& ed, uint8_t first_cell) {
  if (is_halfwidth_kana(first_cell)) return unit_class::modifier;
  // NFER held while the key was typed makes the unit a short-text call.
  if (nfer_down(ed)) {
    // NFER is for this unit only: the looks that see the unit's keys let go end it, as they end
    // a chord (a latched NFER goes then; one held down stays for the next unit).
    for (int look = 0; look < kNferEndLooks && nfer_down(ed); ++look) {
      ed.platform.keyboard->wait_for_input(kNferLookMs);
    }
    return unit_class::short_text;
  }
  const uint8_t c = ed.text_input.typed_kana[0];
  if (c >= '0' && c <= '9') return unit_class::digit;
  if (c >= 'A' && c <= 'Z') return unit_class::capital;
  if (c >= 'a' && c <= 'z') return unit_class::lower_case;
  if (c == ',' || c == '.' || c == kCommaKana || c == kFullStopKana) {
    return unit_class::punctuation;
  }
  if (c >= kKanaFirst && c <= kKanaLast) return unit_class::kana;
  return unit_class::plain;
}

uint8_t take_pending_cell(TextInputState& t) {
  const uint8_t cell = t.pending_cells[0];
  std::copy(t.pending_cells.begin() + 1, t.pending_cells.end(), t.pending_cells.begin());
  t.pending_cells.back() = 0;
  return cell;
}

}  // namespace

bool lookup_text_unit(Editor& ed, int n) {
  TextInputState& t = ed.text_input;
  const text_input::TableRange range = current_range(ed);
  const size_t width = n >= 3 ? t.typed_key.size() : static_cast<size_t>(n);
  for (int k = range.first; k < range.end; ++k) {
    const auto& e = kTextInputTable[static_cast<size_t>(k)];
    if (!std::equal(t.typed_key.begin(), t.typed_key.begin() + width, e.key.begin())) continue;
    t.typed_kana = e.kana;
    t.pending_cells = {};
    std::copy(e.cells.begin(), e.cells.end(), t.pending_cells.begin());
    return true;
  }
  return false;
}

Composed compose_romaji(Editor& ed) {
  TextInputState& t = ed.text_input;
  clear_unit(t);
  t.unit_from_text = false;
  int pos = 0;
  if (t.carried_key != 0) {
    t.typed_key[0] = t.carried_key;
    t.carried_key = 0;
    pos = 1;
    // A carried key that is a unit by itself ends it at once: the full stop after ﾝ is kept
    // even when a blank follows.
    if (lookup_text_unit(ed, 3)) return {ComposeEnd::unit, 0};
  }
  EchoCleanup echo{ed};
  while (pos < 3) {
    show_typed_keys(ed, pos, echo.shown);
    const TextKey k = read_text_key(ed);
    if (pos == 0) t.unit_from_text = k.from_text;
    uint16_t key = k.code;
    if (key == '|' && !k.from_text) key = kVerticalBar;
    const bool romaji = ed.settings.text_input_romaji == 2 && !t.unit_from_text;
    if (romaji && key >= 'a' && key <= 'z') key = static_cast<uint16_t>(key - 0x20);

    if (key >= 0x21 && key <= 0xDF) {
      const auto c = static_cast<uint8_t>(key);
      const uint8_t previous = pos > 0 ? t.typed_key[static_cast<size_t>(pos - 1)] : 0;
      if (pos > 0 && c == previous && is_letter(c)) {
        if (c == 'N') return made_unit(t, kSyllabicN, '0');
        // A doubled consonant: the small tsu, and the consonant starts the next syllable.
        Composed unit = made_unit(t, kSmallTsu, '1');
        t.carried_key = c;
        return unit;
      }
      if (previous == 'N' && !is_vowel_or_y(c)) {
        Composed unit = made_unit(t, kSyllabicN, '0');
        t.carried_key = c;
        return unit;
      }
      t.typed_key[static_cast<size_t>(pos)] = c;
      if (lookup_text_unit(ed, 3)) return {ComposeEnd::unit, 0};
      if (pos == 0) {
        pos = 1;
        continue;
      }
      if (lookup_text_unit(ed, pos + 1)) {
        ++pos;
        continue;
      }
      if (is_vowel_or_y(c)) {
        // A syllable that cannot be: refused, and composition starts again.
        clear_unit(t);
        show_typed_keys(ed, 0, echo.shown);
        send_message(ed, {.beep = Beep::error});
        pos = 0;
        continue;
      }
      // The earlier keys lead nowhere: the new key starts the unit afresh.
      clear_unit(t);
      t.typed_key[0] = c;
      if (lookup_text_unit(ed, 3)) return {ComposeEnd::unit, 0};
      pos = 1;
      continue;
    }

    switch (key) {
      case kTab:
        KanaRomajiToggle(ed);
        clear_unit(t);
        pos = 0;
        continue;
      case kNfer:
        continue;
      case kSpace:
        if (pos == 1 && t.typed_key[0] == 'N') return made_unit(t, kSyllabicN, '0');
        break;
      case kBs:
      case kCtrlH:
      case kLeft:
        // With nothing typed the key is the editor's own (delete, cursor left).
        if (pos > 0) {
          t.typed_key[static_cast<size_t>(--pos)] = 0;
          continue;
        }
        break;
      case kEsc:
        if (pos > 0) {
          clear_unit(t);
          return {ComposeEnd::abandoned, 0};
        }
        break;
      default:
        break;
    }
    clear_unit(t);
    return {ComposeEnd::key, key};
  }
  clear_unit(t);
  return {ComposeEnd::abandoned, 0};
}

InputResult read_text_unit(Editor& ed) {
  TextInputState& t = ed.text_input;
  if (t.pending_cells[0] != 0) return {true, take_pending_cell(t), unit_class::as_is};
  for (;;) {
    const Composed c = compose_romaji(ed);
    if (c.end == ComposeEnd::unit) {
      const uint8_t first = take_pending_cell(t);
      const int kind = classify(ed, first);
      if (kind == unit_class::short_text) t.pending_cells = {};
      return {true, first, kind};
    }
    if (c.end != ComposeEnd::key) continue;
    t.indicator_after = false;  // the next unit starts afresh
    if (c.key == kSpace) {
      // The blank cell, as in six-key input.
      if (ed.settings.key_click) tone_click(ed);
      if (ed.doc.cursor_column == ed.settings.cells_per_line + 1) beep_once(ed);
      return {true, kSpace, unit_class::plain};
    }
    const int command = LookupCommand(ed, c.key);
    if (command < 0 || command == cmd::ShortTextKey) continue;
    if (ed.settings.key_click) tone_click(ed);
    return {false, static_cast<uint16_t>(command), 0};
  }
}

}  // namespace tevo
