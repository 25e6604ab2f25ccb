/*
 * Reports a full line store in spoken, plain and displayed form, then shows the cursor while it
 * reads a key. The overflow mark is set last and stays until other code clears it, as delete_line
 * does after freeing a line.
 */
#include "editor/line_overflow.h"

#include <string>

#include "editor/editor.h"
#include "editor/page_store.h"
#include "platform/cp932.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"

namespace tevo {

void report_line_overflow(Editor& ed) {
  const std::string display =
      sj("行があふれました。これ以上の入力はできません") +
      format_text(" Line[%d] Free[%lu] [Y] ", static_cast<int>(ed.doc.line_count),
                  store_free_bytes(ed));
  send_message(ed, {.spoken = sj("ｷﾞｮ'ｰｶﾞ ｱﾌﾚﾏ*ｼﾀ~~ ﾆｭｰﾘｮｸﾜ ﾃﾞｷﾏｾ*ﾝ Y"),
                    .plain = sj("ｷﾞｮｰｶﾞ ｱﾌﾚﾏｼﾀ ﾆｭｰﾘｮｸ ﾌｶ Y"),
                    .display = display,
                    .beep = Beep::error});
  auto& screen = *ed.platform.screen;
  screen.cursor_visible = true;
  screen.touch();
  ReadFreshChar(ed);
  screen.cursor_visible = false;
  screen.touch();
  ed.doc.store_overflowed = true;
}

}  // namespace tevo
