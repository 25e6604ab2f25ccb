/*
 * Handlers for the line memory, which shares the deleted-line store: storing pushes a copy of the
 * current line there, and clearing empties the store after a confirmation.
 */
#include "commands/handlers.h"
#include "editor/deleted_lines.h"
#include "editor/editor.h"
#include "editor/feedback.h"
#include "editor/page_operations.h"
#include "platform/cp932.h"
#include "ui/messages.h"

namespace tevo {

void LineMemoryStore(Editor& ed) {
  if (ed.settings.ink_only_view) return;
  // When no copy could be stored the overflow has already been reported, so the cursor stays put.
  if (!copy_line_to_deleted(ed, ed.doc.current_line)) return;
  CursorDown(ed);
  beep_if_asked(ed);
  say(ed, sj("ｷﾞｮ'ｰｦ ｷｵｸ"));
}

void LineMemoryRecall(Editor& ed) {
  if (ed.settings.ink_only_view) return;
  call_back(ed);
}

void LineMemoryClear(Editor& ed) {
  if (ed.doc.deleted_count == 0) {
    say(ed, sj("ｷｵｸ ｷﾞｮｰｶﾞ ｱﾘﾏｾﾝ"));
    show_and_hold(ed, sj("記憶行データがありません"));
    return;
  }
  say(ed, sj("ｷﾞｮ'ｰ ｷｵｸﾊﾞ'ｯﾌｧｦ ｸﾘ'ｱｰ ｼﾏ*ｽｶ? YN"), sj("ｷﾞｮｰ ﾊﾞｯﾌｧｦ ｸﾘｱｰ? YN"));
  if (ask_yes_no(ed, 1, sj("行記憶バッファをクリアしますか ?")) == 1) clear_deleted(ed);
}

}  // namespace tevo
