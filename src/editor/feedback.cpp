/*
 * Beeps and speaks the cursor position for the editing commands, using the page and line last
 * spoken in ed.loop to stay silent when nothing has moved.
 */
#include "editor/feedback.h"

#include "editor/editor.h"
#include "editor/line_text.h"
#include "speech/speech.h"
#include "ui/messages.h"

namespace tevo {

void beep_if_asked(Editor& ed) {
  if (ed.settings.beep_on_messages && !ed.edit.quiet) beep_once(ed);
}

void double_beep_if_asked(Editor& ed) {
  if (ed.settings.beep_on_messages && !ed.edit.quiet) beep_twice(ed);
}

void announce_position_change(Editor& ed) {
  if (!ed.settings.speech_on() || !ed.settings.speak_on_move) return;
  const int page = static_cast<int>(page_of_current_line(ed));
  if (page != ed.loop.last_spoken_page) {
    // A page change takes precedence; the line is recorded below as well, so the next call does
    // not announce it separately.
    speak_position(ed, 1);
  } else if (ed.doc.current_line_no != ed.loop.last_spoken_line) {
    speak_position(ed, 0);
  }
  ed.loop.last_spoken_page = page;
  ed.loop.last_spoken_line = ed.doc.current_line_no;
}

void announce_move_now(Editor& ed) {
  announce_position_change(ed);
  ed.loop.announce_moves = false;
}

}  // namespace tevo
