#include <algorithm>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "editor/go_to_line.h"
#include "platform/cp932.h"
#include "ui/grade2_switch.h"
#include "ui/guide.h"
#include "ui/labels.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/status_line.h"

// The display toggles between the braille view and the kana views. The tab ruler takes its
// columns from the view each time it is drawn, so a change of view needs no mark for it.

namespace tevo {

void DisplayBraille(Editor& ed) {
  ed.settings.ink_only_view = 0;
  ed.settings.kana_view = 0;
  full_redraw(ed);
  send_message(ed, {.spoken = sj("ﾃﾝｼﾞ"), .beep = Beep::once_if_asked});
}

void DisplayKana(Editor& ed) {
  auto& s = ed.settings;
  s.kana_view = s.kana_mode;
  // Modes 4 and 5 show the ink print alone, which cannot be edited; mode 5 is shown through
  // view 3.
  s.ink_only_view = (s.kana_mode == 4 || s.kana_mode == 5) ? 1 : 0;
  if (s.kana_mode == 5) s.kana_view = 3;
  full_redraw(ed);
  send_message(ed,
               {.spoken = s.kana_view == 3 ? sj("ｴｲｶﾅ") : sj("ｶﾅ"), .beep = Beep::twice_if_asked});
}

namespace {

// Switches to a one-column view (unless it is already shown) and says so.
void show_single_column_view(Editor& ed, KanaView view, const Message& message) {
  Settings& s = ed.settings;
  s.ink_only_view = 0;
  if (s.view() != view) {
    s.set_view(view);
    full_redraw(ed);
  }
  show_status(ed);
  send_message(ed, message);
}

}  // namespace

void DisplayKatakana(Editor& ed) {
  show_single_column_view(
      ed, KanaView::katakana_signs,
      {.spoken = sj("ﾊﾝｶｸ ｶﾀｶ'ﾅ"), .plain = sj("ﾊﾝｶｸ ｶﾀｶﾅ"), .beep = Beep::twice_if_asked});
}

void DisplayNabcc(Editor& ed) {
  show_single_column_view(
      ed, KanaView::braille_ascii,
      {.spoken = sj("ﾅ'ﾋﾞｯｸ"), .plain = sj("ﾅﾋﾞｯｸ"), .beep = Beep::once_if_asked});
}

void DisplayNabccKanaToggle(Editor& ed) {
  if (ed.settings.view() == KanaView::braille_ascii) {
    DisplayKatakana(ed);
  } else {
    DisplayNabcc(ed);
  }
}

void KanaTypeToggle(Editor& ed) {
  // Each ink-print mode has a Japanese-English twin: 2 and 3, 4 and 5.
  Settings& s = ed.settings;
  switch (s.translation_mode()) {
    case KanaView::mixed:
      s.set_translation_mode(KanaView::japanese_english);
      break;
    case KanaView::japanese_english:
      s.set_translation_mode(KanaView::mixed);
      break;
    case KanaView::ink_print:
      s.set_translation_mode(KanaView::japanese_english_ink);
      break;
    case KanaView::japanese_english_ink:
      s.set_translation_mode(KanaView::ink_print);
      break;
    default:
      break;
  }
  DisplayKana(ed);
}

void Grade2Cycle(Editor& ed) {
  switch_grade2(ed);
}

void ScreenLinesToggle(Editor& ed) {
  Settings& s = ed.settings;
  s.text_rows = s.text_rows == 22 ? 17 : 22;
  ed.doc.cursor_row = std::min(ed.doc.cursor_row, s.text_rows);
  // The dotted guide covers the status line and the text rows of the new mode.
  if (s.graphic_guide) graphic_guide_draw(ed, true);
  full_redraw(ed);
  go_to_line(ed, ed.doc.current_line_no);
  redraw_text(ed);
  show_status(ed);
  // The command's key is held with CTRL.
  show_labels(ed, kLabelSetCtrl);
  const bool full = s.text_rows == 22;
  send_message(ed, {.spoken = full ? sj("25ｷﾞｮｰｶﾞ'ﾒﾝ") : sj("20ｷﾞｮｰｶﾞ'ﾒﾝ"),
                    .plain = full ? sj("25ｷﾞｮｰｶﾞﾒﾝ") : sj("20ｷﾞｮｰｶﾞﾒﾝ"),
                    .beep = full ? Beep::once_if_asked : Beep::twice_if_asked});
}

void DisplayToggle(Editor& ed) {
  if (ed.settings.kana_view != 0) {
    DisplayBraille(ed);
  } else {
    DisplayKana(ed);
  }
}

}  // namespace tevo
