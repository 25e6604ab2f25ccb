#include "commands/handlers.h"
#include "editor/editor.h"
#include "platform/cp932.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/screen.h"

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

void DisplayToggle(Editor& ed) {
  if (ed.settings.kana_view != 0) {
    DisplayBraille(ed);
  } else {
    DisplayKana(ed);
  }
}

}  // namespace tevo
