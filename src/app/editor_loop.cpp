#include "app/editor_loop.h"

#include "commands/command_table.h"
#include "commands/macro.h"
#include "commands/text_unit_seam.h"
#include "editor/editor.h"
#include "editor/feedback.h"
#include "editor/typed_cell.h"
#include "platform/cp932.h"
#include "serial/link.h"
#include "speech/read_aloud.h"
#include "speech/speech.h"
#include "ui/cursor.h"
#include "ui/guide.h"
#include "ui/input_source_message.h"
#include "ui/keyboard_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/status_line.h"

namespace tevo {

void editor_loop_enter(Editor& ed) {
  FlushKeys(ed);
  ed.loop.redraw_pending = false;
  ed.loop.redraw_may_stop = true;
  ed.loop.guide_refresh = true;
  ed.loop.prev_key_was_cell = false;
  first_draw(ed, true);
  show_input_source(ed);
  if (ed.settings.beep_on_messages) beep_once(ed);
  speech_flush(ed);
  send_message(ed, {.spoken = sj("ﾍﾝｼｭｰ")});
  ed.loop.announce_moves = true;
}

namespace {

// The cursor after the last cell of a 40-cell line is drawn on that cell; its shape then says
// whether the next cell is inserted or overwrites.
void shape_cursor(Editor& ed) {
  bool short_shape =
      ed.settings.cells_per_line == 40 && ed.doc.cursor_column == 41 && ed.settings.insert_mode;
  set_cursor_shape(ed, short_shape);
  show_cursor(ed, true);
  place_cursor(ed);
}

// A redraw that stopped for type-ahead is finished once the keyboard is idle.
void finish_pending_redraw(Editor& ed) {
  if (!ed.loop.redraw_pending) return;
  if (KeyWaiting(ed)) return;
  ed.loop.redraw_pending = false;
  ed.loop.redraw_may_stop = false;
  redraw_text(ed);
  ed.loop.redraw_may_stop = true;
}

// What the previous key did is spoken: a move to another page or line, and the cell typed or
// reached. Only with a speech device.
void speech_feedback(Editor& ed, bool prev_was_cell, bool announce) {
  const Settings& s = ed.settings;
  if (!s.speech_on()) return;
  if (announce) announce_position_change(ed);
  if (s.speak_typed) {
    // After a typed cell the cell just written is the one before the cursor; in column 1
    // there is none before it, so the cursor cell is spoken as it is.
    bool step_back = prev_was_cell && ed.doc.cursor_column > 1;
    if (step_back) --ed.doc.cursor_column;
    speak_cell_at_cursor(ed, prev_was_cell && s.typed_feedback_beep);
    if (step_back) ++ed.doc.cursor_column;
  }
}

}  // namespace

bool editor_pass(Editor& ed) {
  show_status(ed);
  if (ed.loop.guide_refresh) show_guide(ed);
  finish_pending_redraw(ed);
  speech_feedback(ed, ed.loop.prev_key_was_cell, ed.loop.announce_moves);
  ed.loop.announce_moves = true;
  shape_cursor(ed);
  // The display shows the line at the cursor (a message sent meanwhile stays for this key).
  if (ed.settings.notetaker_link) link_show_current_line(ed);

  InputResult in = ReadInput(ed);
  ed.loop.guide_refresh = true;
  speech_key_pressed(ed);
  if (!in.is_cell && in.value > 11) show_cursor(ed, false);
  if (ed.commands.macro_recording) record_macro_step(ed, in.is_cell, in.kind, in.value);

  if (in.kind != 0) {
    place_text_unit(ed, in.value, in.kind);
  } else {
    if (in.is_cell) {
      typed_cell(ed, static_cast<BrailleCell>(in.value));
      ed.loop.guide_refresh = true;
    } else {
      RunCommand(ed, in.value);
    }
    if (ed.shell.quit_requested) return false;
  }
  if (ed.doc.cursor_column == ed.settings.buzzer_column) tone_column(ed);
  ed.loop.prev_key_was_cell = in.is_cell;
  return true;
}

void editor_loop(Editor& ed) {
  editor_loop_enter(ed);
  while (editor_pass(ed)) {
  }
}

}  // namespace tevo
