#include "commands/macro.h"

#include <cstddef>
#include <string_view>

#include "commands/command_table.h"
#include "commands/handlers.h"
#include "commands/text_unit_seam.h"
#include "editor/editor.h"
#include "editor/typed_cell.h"
#include "platform/cp932.h"
#include "speech/speech.h"
#include "ui/keyboard_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

constexpr MacroStep kMacroPlayKey{0, 0, static_cast<uint16_t>(cmd::MacroPlay)};

// The macro indicator: two bytes at column 78 of the function-key label row.
void show_indicator(Editor& ed, std::string_view two_bytes) {
  auto& screen = *ed.platform.screen;
  const int row = ed.settings.text_rows + 2;
  if (row < 0 || row >= screen.rows) return;
  for (size_t i = 0; i < two_bytes.size() && i < 2; ++i) {
    screen.cells[static_cast<size_t>(row)][77 + i] = {static_cast<uint8_t>(two_bytes[i]),
                                                      platform::attr::white};
  }
  screen.touch();
}

void blank_indicator(Editor& ed) {
  show_indicator(ed, "  ");
}

void end_recording(Editor& ed) {
  CommandState& m = ed.commands;
  blank_indicator(ed);
  m.macro_recording = false;
  // The MacroPlay key that ended the recording was recorded as its last step, unless the
  // buffer was already full: then the last step is a real input and stays.
  int count = m.macro_step_count;
  if (count > 0 && m.macro_steps[static_cast<size_t>(count - 1)] == kMacroPlayKey) --count;
  for (int i = 0; i < count; ++i)
    m.macro_replay[static_cast<size_t>(i)] = m.macro_steps[static_cast<size_t>(i)];
  m.macro_replay_count = count;
  m.macro_step_count = 0;
  show_indicator(ed, "OK");
  send_message(ed, {.spoken = sj("ﾏｸﾛｾ'ｯﾃｰ ｼｭｰﾘｮｰ"), .beep = Beep::twice_if_asked});
}

void replay(Editor& ed) {
  CommandState& m = ed.commands;
  blank_indicator(ed);
  send_message(ed, {.spoken = sj("ﾏｸﾛ")});
  if (m.macro_replay_count == 0) return;
  // A copy, so that nothing a replayed command does can change the steps under the replay.
  const auto steps = m.macro_replay;
  const int count = m.macro_replay_count;
  m.macro_replaying = true;
  for (int i = 0; i < count; ++i) {
    speech_pump(ed);
    if (PollKey(ed) == 0x1B) break;
    const MacroStep& step = steps[static_cast<size_t>(i)];
    if (step.kind != 0) {
      place_text_unit(ed, step.code, step.kind);
    } else if (step.is_cell) {
      typed_cell(ed, static_cast<BrailleCell>(step.code));
      ed.loop.guide_refresh = true;
    } else {
      RunCommand(ed, step.code);
    }
    // A replayed quit ends the program, not just the step.
    if (ed.shell.quit_requested) break;
  }
  m.macro_replaying = false;
  if (ed.settings.beep_on_messages) beep_twice(ed);
}

}  // namespace

void MacroRecord(Editor& ed) {
  CommandState& m = ed.commands;
  if (m.macro_replaying) return;
  m.macro_step_count = 0;
  m.macro_recording = !m.macro_recording;
  if (m.macro_recording) {
    send_message(ed, {.spoken = sj("ﾏｸﾛｾ'ｯﾃｰ ｶｲｼ"), .beep = Beep::once_if_asked});
    show_indicator(ed, sj("ｍ"));
  } else {
    // What was recorded is dropped; the macro recorded before stays for replay.
    send_message(ed, {.spoken = sj("ﾏｸﾛｾ'ｯﾃｰ ﾁｭｰｼ"), .beep = Beep::twice_if_asked});
    blank_indicator(ed);
  }
}

void MacroPlay(Editor& ed) {
  CommandState& m = ed.commands;
  if (m.macro_replaying) return;
  if (m.macro_recording) {
    end_recording(ed);
  } else {
    replay(ed);
  }
}

void record_macro_step(Editor& ed, bool is_cell, int kind, int code) {
  CommandState& m = ed.commands;
  if (!m.macro_recording || m.macro_step_count >= kMacroSteps) return;
  m.macro_steps[static_cast<std::size_t>(m.macro_step_count++)] = {
      static_cast<uint16_t>(is_cell ? 1 : 0), static_cast<int16_t>(kind),
      static_cast<uint16_t>(code)};
}

}  // namespace tevo
