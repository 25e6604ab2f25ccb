/*
 * Draws the message line and other clipped text, and sounds the beeper. show_message clears the
 * row, beeps if asked and draws the cut text; pause_for_key then waits for one fresh key. The row
 * is worked out from the settings at each call, so it is checked against the screen before
 * anything is drawn.
 */
#include "ui/messages.h"

#include <cstdarg>
#include <cstdio>

#include "editor/editor.h"
#include "ui/colours.h"
#include "ui/prompt_keys.h"
#include "ui/text_routines.h"
#include "ui/tones.h"

namespace tevo {
namespace {

void pause_ms(Editor& ed, uint32_t ms) {
  ed.platform.clock->sleep_ms(ms);
}

void play(Editor& ed, ToneShape t) {
  ed.platform.speaker->tone(tone_hz(t), tone_ms(t));
}

}  // namespace

std::string format_text(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The measuring pass uses up args, so the writing pass needs a copy made before it.
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string out;
  if (n > 0) {
    // One byte more for the NUL that vsnprintf writes, cut off again below: "ab" gives n = 2, a
    // buffer of 3, then a string of 2. An empty result or a format error returns an empty string.
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, again);
    out.resize(static_cast<size_t>(n));
  }
  va_end(again);
  return out;
}

uint8_t message_colour(const Editor& ed) {
  return slot_attribute(ed.settings, kSlotMessage);
}

int message_row(const Editor& ed) {
  return ed.settings.text_rows + ed.prompt.message_row_offset + 1;
}

void clear_message_line(Editor& ed) {
  auto& screen = *ed.platform.screen;
  const int row = message_row(ed);
  if (row < 0 || row >= screen.rows) return;
  screen.clear_row(row, platform::attr::white);
}

void show_message(Editor& ed, std::string_view display) {
  auto& screen = *ed.platform.screen;
  clear_message_line(ed);
  // Comes before the row check, so a message whose row is off the screen still beeps.
  if (ed.settings.beep_on_messages) beep_once(ed);
  const int row = message_row(ed);
  if (row < 0 || row >= screen.rows) return;
  // Cut where no double-byte character is split, so no half character is shown.
  const std::string_view text = display.substr(0, fit_text(display, kMessageBytes));
  const uint8_t colour = message_colour(ed);
  // Stays set after the call, as does the cursor just past the text: a LineInput that follows
  // directly starts there and draws in this colour.
  screen.attribute = colour;
  screen.put(row, 0, text, colour);
  screen.cursor_row = row;
  screen.cursor_column = static_cast<int>(text.size());
  screen.touch();
}

void write_clipped(Editor& ed, int row, int column, std::string_view text, uint8_t colour) {
  auto& screen = *ed.platform.screen;
  if (row < 0 || row >= screen.rows || column < 0 || column >= platform::kScreenColumns) return;
  // The room is in bytes: at column 71 it is 9, so of five double-byte characters four are drawn
  // and column 79 is left untouched.
  const size_t room = static_cast<size_t>(platform::kScreenColumns - column);
  screen.put(row, column, text.substr(0, fit_text(text, room)), colour);
}

uint8_t pause_for_key(Editor& ed, std::string_view display) {
  show_message(ed, display);
  return ReadFreshChar(ed);
}

void beep_once(Editor& ed) {
  ed.platform.speaker->beep();
}

void beep_twice(Editor& ed) {
  ed.platform.speaker->beep();
  pause_ms(ed, 30);
  ed.platform.speaker->beep();
}

void beep_three(Editor& ed) {
  ed.platform.speaker->beep();
  pause_ms(ed, 30);
  ed.platform.speaker->beep();
  pause_ms(ed, 30);
  ed.platform.speaker->beep();
}

void tone_click(Editor& ed) {
  play(ed, kToneClick);
}
void tone_mark(Editor& ed) {
  play(ed, kToneMark);
}
void tone_column(Editor& ed) {
  play(ed, kToneColumn);
}

}  // namespace tevo
