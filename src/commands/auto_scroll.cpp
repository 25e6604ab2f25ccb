/*
 * Moves the text by itself, forward or back, at a pace set with the digit keys. Both commands run
 * one loop with their own scroll step and end test. The loop changes the guide line and page-skip
 * settings and puts them back before the commands step off a page-number line and redraw.
 */
#include "commands/handlers.h"
#include "editor/cursor_moves.h"
#include "editor/editor.h"
#include "editor/feedback.h"
#include "editor/redraw_seams.h"
#include "ui/keyboard_input.h"
#include "ui/messages.h"
#include "ui/status_line.h"

namespace tevo {
namespace {

inline constexpr uint32_t kScrollStepMs = 400;

// Scrolls line by line until a key other than a speed digit is pressed or `at_end` holds.
// Page-number lines are not stepped over and the guide is off meanwhile.
template <typename Scroll, typename AtEnd>
void auto_scroll(Editor& ed, Scroll scroll, AtEnd at_end) {
  EditState& edit = ed.edit;
  beep_if_asked(ed);
  clear_message_line(ed);
  const int guide = ed.settings.guide_line;
  ed.settings.guide_line = 0;
  edit.page_skip_off = true;
  for (;;) {
    const uint16_t key = PollKey(ed);
    if (key >= '0' && key <= '9') {
      edit.auto_scroll_speed = key - '0';
    } else if (key != 0) {
      break;
    }
    show_status(ed);
    scroll(ed);
    // Speed 9 waits 0 ms, 5 waits 1600 and 0 waits 3600. The speed stays in the edit state, so the
    // next run starts with it.
    ed.platform.clock->sleep_ms(static_cast<uint32_t>(9 - edit.auto_scroll_speed) * kScrollStepMs);
    if (at_end(ed)) break;
  }
  edit.page_skip_off = false;
  ed.settings.guide_line = guide;
}

}  // namespace

void AutoScrollForward(Editor& ed) {
  // From the last line the end test, which looks one line ahead, would not stop the loop.
  if (ed.doc.current_line == ed.doc.last_line) return;
  auto_scroll(ed, scroll_text_up,
              [](const Editor& e) { return e.doc.current_line->next == e.doc.last_line; });
  page_line_step(ed, ed.doc.current_line_no, StepDirection::down, false);
  redraw_text_rows(ed);
  double_beep_if_asked(ed);
}

void AutoScrollBack(Editor& ed) {
  auto_scroll(ed, scroll_text_down,
              [](const Editor& e) { return e.doc.top_line == e.doc.first_line; });
  page_line_step(ed, ed.doc.current_line_no, StepDirection::up, false);
  redraw_text_rows(ed);
  double_beep_if_asked(ed);
}

}  // namespace tevo
