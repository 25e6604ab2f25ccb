#include "shell/settings.h"

#include "editor/editor.h"
#include "platform/break_flag.h"

namespace tevo {

void reset_state(Editor& ed) {
  // The cast to a base reference assigns that group alone; the option fields are left to
  // reset_option_settings.
  static_cast<StartSettings&>(ed.settings) = StartSettings{};
  ed.doc = DocumentState{};
  ed.loop = LoopState{};
  ed.screen = ScreenState{};
  ed.shell.quit_requested = false;
  break_flag = false;
  reset_option_settings(ed);
}

void reset_option_settings(Editor& ed) {
  static_cast<OptionSettings&>(ed.settings) = OptionSettings{};
  // scroll_by_page is now off; the screen draws the two page-key labels from it.
}

void step_grade2_settings(Settings& s) {
  s.grade2_mode = (s.grade2_mode + 1) % kGrade2ModeCount;
  if (s.grade2() != Grade2Mode::off) {
    s.cursor_row_underline = 1;
    s.one_space_after_period = 1;
    s.set_translation_mode(KanaView::japanese_english);
    s.set_view(KanaView::japanese_english);
  } else {
    s.cursor_row_underline = s.saved_cursor_row_underline;
    s.one_space_after_period = s.saved_one_space_after_period;
    s.set_translation_mode(KanaView::mixed);
    s.set_view(KanaView::mixed);
  }
  s.ink_only_view = 0;
}

}  // namespace tevo
