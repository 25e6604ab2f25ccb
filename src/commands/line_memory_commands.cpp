/*
 * Copies lines into the store that also holds deleted lines, and brings them back a group at a
 * time. Storing steps down after each copy, so repeating the command gathers one line after
 * another. Recalling picks one of two paths by the kind of the newest group, and both give a
 * result that is turned into a message in one place. Clearing empties the store after a question.
 */
#include "commands/handlers.h"
#include "editor/deleted_lines.h"
#include "editor/editor.h"
#include "editor/feedback.h"
#include "editor/line_text.h"
#include "editor/page_operations.h"
#include "platform/cp932.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {

void LineMemoryStore(Editor& ed) {
  if (ed.settings.ink_only_view) return;
  // A failed copy ends the command here, with the cursor still on the line that was not kept and
  // no message that it was.
  if (!copy_line_to_deleted(ed, ed.doc.current_line)) return;
  CursorDown(ed);
  send_message(ed, {.spoken = sj("ｷﾞｮ'ｰｦ ｷｵｸ"), .beep = Beep::once_if_asked, .quiet_inside = true});
}

// The newest group of the line memory back: whole pages before the current page after a
// question, other lines before the current line.
void LineMemoryRecall(Editor& ed) {
  if (ed.settings.ink_only_view) return;
  // This value stands when there is no store at all, so that case gets the same message as a
  // recall that finds nothing.
  Recall recall = Recall::nothing;
  if (ed.store.deleted_lines != nullptr && newest_group_is_whole_pages(ed)) {
    const int page = static_cast<int>(page_of_current_line(ed));
    const std::string spoken = format_text(sj("%d ﾍﾟｰｼﾞﾉ ﾏｴﾆ ﾖﾋﾞﾀﾞｼﾏｽ").c_str(), page);
    // Any answer but yes, ESC included, leaves before recall_pages is called, so the group stays
    // in the store.
    if (ask_question(
            ed,
            {.spoken = spoken,
             .plain = spoken,
             .display = format_text(sj("頁呼び出し: %d 頁の前に呼び出します").c_str(), page),
             .quiet_inside = true},
            QuestionMode::yes_no_escape) != Answer::yes)
      return;
    recall = recall_pages(ed);
  } else if (ed.store.deleted_lines != nullptr) {
    recall = recall_lines(ed);
  }
  switch (recall) {
    case Recall::recalled:
      send_message(ed, {.spoken = sj("ﾌｯｶﾂ"), .beep = Beep::once_if_asked, .quiet_inside = true});
      return;
    case Recall::nothing:
      send_message(ed, {.spoken = sj("ﾌｯｶﾂ ﾃﾞｷﾏｾﾝ"),
                        .plain = sj("ﾌｯｶﾂ ﾃﾞｷﾏｾﾝ"),
                        .beep = Beep::twice_if_asked,
                        .hold = true,
                        .quiet_inside = true});
      return;
    case Recall::on_page_line:
      send_message(ed, {.spoken = sj("ﾍﾟｰｼﾞ'ｷﾞｮｰ ﾃﾞ ﾖﾋﾞﾀﾞｼﾜ ﾃﾞｷﾏｾ*ﾝ"),
                        .plain = sj("ﾍﾟｰｼﾞｷﾞｮｳ ﾃﾞ ﾖﾋﾞﾀﾞｼ ﾃﾞｷﾏｾﾝ"),
                        .display = sj("頁行での呼び出しはできません"),
                        .hold = true,
                        .quiet_inside = true});
      return;
    // The recall ended early, and nothing is reported from here.
    case Recall::stopped:
      return;
  }
}

void LineMemoryClear(Editor& ed) {
  // The count is tested first, so the user is not asked to confirm clearing an empty store.
  if (ed.doc.deleted_count == 0) {
    send_message(ed, {.spoken = sj("ｷｵｸ ｷﾞｮｰｶﾞ ｱﾘﾏｾﾝ"),
                      .plain = sj("ｷｵｸ ｷﾞｮｳｶﾞ ｱﾘﾏｾﾝ"),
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
                   QuestionMode::yes_no) == Answer::yes)
    clear_deleted(ed);
}

}  // namespace tevo
