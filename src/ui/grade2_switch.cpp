/*
 * Moves the grade 2 setting on one step, then redraws and announces; the step comes first because
 * the redraw, the status line and the message follow the new setting.
 */
#include "ui/grade2_switch.h"

#include "editor/editor.h"
#include "platform/cp932.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/screen.h"
#include "ui/status_line.h"

namespace tevo {

void switch_grade2(Editor& ed) {
  step_grade2_settings(ed.settings);
  full_redraw(ed);
  show_status(ed);
  // Passages and whole English lines are both announced as on.
  const bool on = ed.settings.grade2() != Grade2Mode::off;
  send_message(ed, {.spoken = format_text(sj("ﾆ'ｷｭｰ ﾃﾝｼﾞﾓ'ｰﾄﾞ%s").c_str(),
                                          on ? sj("ｵ'ﾝ").c_str() : sj("ｵ'ﾌ").c_str()),
                    .plain = format_text(sj("ﾆｷｭｰ ﾃﾝｼﾞﾓｰﾄﾞ%s").c_str(),
                                         on ? sj("ｵﾝ").c_str() : sj("ｵﾌ").c_str()),
                    .beep = Beep::once_if_asked});
}

}  // namespace tevo
