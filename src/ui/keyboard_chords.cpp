#include "commands/command_numbers.h"
#include "commands/key_bindings.h"
#include "commands/text_unit_seam.h"
#include "editor/editor.h"
#include "platform/braille_layouts.h"
#include "platform/cp932.h"
#include "serial/brltty_link.h"
#include "translate/text_input.h"
#include "ui/keyboard_cells.h"
#include "ui/keyboard_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

constexpr int kSpaceGroup = 6;
constexpr uint8_t kSpaceBit = 0x10;
constexpr int kNferGroup = 10;
constexpr uint8_t kNferBit = 0x02;
// How long the chord reader waits between looks when nothing changes. The look itself is what
// ends a chord; this only keeps the loop from spinning.
constexpr int kLookIdleMs = 5;

bool may_be_chord(uint16_t key) {
  const uint8_t character = key & 0xFF;
  return (key >= 0x21 && key <= 0x7E) || (character >= 0xA1 && character <= 0xDF);
}

}  // namespace

bool ScanDotKeys(Editor& ed, ChordScan& chord) {
  auto& keyboard = *ed.platform.keyboard;
  bool dot_found = false, other_down = false;
  for (int group = 0; group <= 13; ++group) {
    const uint8_t bits = keyboard.matrix_group(group);
    for (int dot = 0; dot < 6; ++dot) {
      const DotKey k = ed.keys.dot_keys[static_cast<size_t>(dot)];
      if ((k >> 8) == group && (bits & (k & 0xFF))) {
        chord.dots |= static_cast<uint8_t>(1u << dot);
        dot_found = true;
      }
    }
    // The right part of the ten-key pad, NFER, the vf and function keys keep a chord open.
    if (group >= 9 && bits != 0) other_down = true;
    if (group == kSpaceGroup && dot_found && (bits & kSpaceBit) && !chord.space_beeped) {
      beep_once(ed);
      chord.space_beeped = true;  // once per chord, however long SPACE stays down
    }
    // NFER that was only tapped before the chord shows in the first look alone (a tap is kept
    // for one look); held, it is still down at the next.
    if (group == kNferGroup && (bits & kNferBit) && chord.looks > 0) {
      chord.kind = unit_class::short_text;
    }
  }
  ++chord.looks;
  return dot_found || other_down;
}

InputResult ReadSixKeyInput(Editor& ed) {
  auto& keyboard = *ed.platform.keyboard;
  for (;;) {
    ChordScan chord;
    const uint16_t key = ReadKeyCode(ed);
    // A cell typed on the braille display's own keys enters as a chord does.
    if (is_link_cell_key(key)) return {true, static_cast<uint16_t>(key & 0xFF), 0};
    FlushKeys(ed);
    if (may_be_chord(key)) {
      for (;;) {
        // The look that sees nothing held ends the chord; the keys after it are the next one's.
        if (!ScanDotKeys(ed, chord)) break;
        FlushKeys(ed);
        // A key seen in two looks running is held: wait for the matrix to change rather than
        // spin. The first look may only see a tap kept for it, so the next look comes at once.
        if (chord.looks > 1) keyboard.wait_for_input(kLookIdleMs);
      }
      if (chord.dots != 0) {
        if (ed.settings.key_click) tone_click(ed);
        return {true, cell_for_dots[chord.dots], chord.kind};
      }
    }
    if (key == 0x20) {
      if (ed.settings.key_click) tone_click(ed);
      if (ed.doc.cursor_column == ed.settings.cells_per_line + 1) beep_once(ed);
      return {true, 0x20, 0};
    }
    const int command = LookupCommand(ed, key);
    // Unbound keys are dropped; NFER alone is no command, it acts only held during a chord.
    if (command < 0 || command == cmd::ShortTextKey) continue;
    if (ed.settings.key_click) tone_click(ed);
    return {false, static_cast<uint16_t>(command), chord.kind};
  }
}

InputResult ReadInput(Editor& ed) {
  // Whatever changed the input mode, the terminal's key reporting follows it before a key is
  // read: plain reports for an input method, exact presses and releases for chords.
  apply_text_input_mode(ed);
  if (!ed.settings.text_input) return ReadSixKeyInput(ed);
  return read_text_unit(ed);
}

void SetKeyboardLayout(Editor& ed) {
  const int type = ed.settings.keyboard_type;
  // A type out of range (a damaged setting) keeps the keys as they are.
  if (type < 0 || type >= static_cast<int>(platform::kBrailleLayouts.size())) return;
  const platform::BrailleLayout& layout = platform::kBrailleLayouts[static_cast<size_t>(type)];
  ed.keys.dot_keys = layout.dot_keys;
  if (ed.settings.beep_on_messages) beep_twice(ed);
  if (ed.shell.starting_up) return;
  const std::string spoken = sj(layout.spoken_name);
  // The message stays until the next command.
  send_message(ed, {.spoken = spoken,
                    .plain = format_text(sj("ﾆｭｰﾘｮｸ %s").c_str(), spoken.c_str()),
                    .display = format_text(sj("キーボードを%sにしました").c_str(),
                                           sj(layout.display_name).c_str()),
                    .hold = true});
}

}  // namespace tevo
