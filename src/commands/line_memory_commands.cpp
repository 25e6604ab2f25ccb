#include "commands/handlers.h"
#include "editor/deleted_lines.h"
#include "editor/editor.h"
#include "editor/feedback.h"
#include "editor/page_operations.h"
#include "platform/cp932.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {

void LineMemoryStore(Editor& ed) {
  if (ed.settings.ink_only_view) return;
  if (!copy_line_to_deleted(ed, ed.doc.current_line)) return;
  CursorDown(ed);
  send_message(ed, {.spoken = sj("ｷﾞｮ'ｰｦ ｷｵｸ"), .beep = Beep::once_if_asked, .quiet_inside = true});
}

void LineMemoryRecall(Editor& ed) {
  if (ed.settings.ink_only_view) return;
  call_back(ed);
}

void LineMemoryClear(Editor& ed) {
  if (ed.doc.deleted_count == 0) {
    send_message(ed, {.spoken = sj("ｷｵｸ ｷﾞｮｰｶﾞ ｱﾘﾏｾﾝ"),
                      .display = sj("記憶行データがありません"),
                      .hold = true,
                      .quiet_inside = true});
    return;
  }
  if (ask_question(ed,
                   {.spoken = sj("ｷﾞｮ'ｰ ｷｵｸﾊﾞ'ｯﾌｧｦ ｸﾘ'ｱｰ ｼﾏ*ｽｶ? YN"),
                    .plain = sj("ｷﾞｮｰ ﾊﾞｯﾌｧｦ ｸﾘｱｰ? YN"),
                    .display = sj("行記憶バッファをクリアしますか ?"),
                    .quiet_inside = true},
                   1) == 1)
    clear_deleted(ed);
}

}  // namespace tevo
