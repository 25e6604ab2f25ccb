/*
 * Walks the document's line list from the top, counting lines into pages, and sends those of the
 * chosen range through the link. The notetaker flag is off and the position mode is 0 while lines
 * go out. Whether the loop finishes or breaks off, it runs into the same clean-up. Only a transfer
 * to the notetaker pauses between blocks and restarts the link at the end.
 */
#include "serial/page_transfer.h"

#include <cstring>
#include <string>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "serial/link.h"
#include "serial/link_driver.h"
#include "speech/speech.h"
#include "ui/confirm_page_range.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

constexpr int kTransferBlockBytes = 6000;

void show_progress(Editor& ed) {
  show_message(ed, ed.link.progress_line);
}

void show_page_number(Editor& ed, long page, int column) {
  write_clipped(ed, message_row(ed), column, format_text("%3ld", page), message_colour(ed));
}

// Between two blocks: the user reads, then RETURN goes on and ESC stops.
bool next_block(Editor& ed, SerialLink& link) {
  beep_once(ed);
  const Answer answer =
      ask_question(ed,
                   {.spoken = sj("ｿｰｼﾝﾏﾁ ﾖ'ﾐ ｵﾜ'ﾚﾊﾞ ﾘﾀｰﾝｷｰｦ ｵｼﾃｸﾀﾞ'ｻｲ"),
                    .plain = sj("ｿｳｼﾝﾏﾁ ﾘﾀｰﾝｷｰｦ ｵｼﾃｸﾀﾞｻｲ"),
                    .display = sj("送信待ち。読み終れば、ﾘﾀｰﾝｷｰを押してください。")},
                   QuestionMode::yes_escape);
  if (answer == Answer::escape) return false;
  // The flag is on only for the link_stop call; the next block goes out with it off again. ESC has
  // returned before this, leaving the link untouched.
  ed.settings.notetaker_link = true;
  link_stop(link);
  ed.settings.notetaker_link = false;
  show_progress(ed);
  return true;
}

}  // namespace

bool link_output(Editor& ed) {
  Settings& s = ed.settings;
  if (s.serial_speed_code == 0 || ed.link.port == nullptr) {
    refuse(ed, {.spoken = sj("RSﾆｰｻ'ﾝﾆｰC ﾉ ｾｯﾃｰｶﾞ ﾐ'ｼﾖｳﾆ ﾅｯﾃｲﾏｽ ｼｭ'ﾂﾘｮｸ ﾃﾞ'ｷﾏｾﾝ"),
                .plain = sj("RS232C ﾐｼﾖｳ ｼｭﾂﾘｮｸ ﾃﾞｷﾏｾﾝ"),
                .display = sj("RS232C の設定が未使用になっているので出力できません")});
    return false;
  }
  if (s.pin_display_link) return false;
  if (confirm_page_range(ed, PageRangeKind::serial_output) != 1) return false;

  // Read before the flag is cleared below, because the block pauses and the restart depend on it.
  const bool to_notetaker = s.notetaker_link;
  send_message(ed, {.spoken = format_text(sj("%s ｼｭﾂﾘｮｸ ｶｲｼ").c_str(),
                                          sj(to_notetaker ? "ﾌﾞﾚｰﾙﾉｰﾄ" : "ﾃﾝｼﾞｲﾝｻﾂ").c_str()),
                    .beep = Beep::once_if_asked});
  const int lpp = std::max(1, s.lines_per_page);
  const long first = static_cast<long>(ed.doc.range_first_page - 1) * lpp;
  const long last = static_cast<long>(ed.doc.range_last_page) * lpp;
  ed.link.progress_line =
      format_text(sj("<<RS232C %s 出力>> 中止:[ESC] P.%3d- P.%3d 出力中 Page ").c_str(),
                  to_notetaker ? " B.Note " : sj("点字印刷").c_str(), ed.doc.range_first_page,
                  ed.doc.range_last_page);
  show_progress(ed);
  // The byte length serves as the page number's column: in CP932 a full-width character takes two
  // bytes and two screen cells.
  const int page_column = static_cast<int>(ed.link.progress_line.size());

  SerialLink link = serial_link(ed);
  link_stop(link);
  s.notetaker_link = false;
  const int saved_mode = ed.link.display_position_mode;
  ed.link.display_position_mode = 0;
  ed.link.output_aborted = false;

  bool completed = true;
  int block = 0;
  long n = 1;
  for (const LineRecord* line = ed.doc.first_line; line != nullptr && n <= last;
       line = line->next, ++n) {
    speech_pump(ed);
    if (n % lpp == 1) show_page_number(ed, n / lpp + 1, page_column);
    if (n <= first) continue;
    // A line without text still sends its CR LF, which keeps the page's line count.
    const std::string_view cells = line->text != nullptr ? line->text : "";
    if (link_send(link, cells) == 0 || link_send(link, "\r\n") == 0 || s.serial_speed_code == 0) {
      completed = false;
      break;
    }
    // The 2 is CR LF. The test follows a whole line, so no line is split: at 32 cells each counts
    // 34, and the pause comes after 177 lines, at 6018 bytes.
    block += static_cast<int>(cells.size()) + 2;
    if (to_notetaker && block > kTransferBlockBytes) {
      if (!next_block(ed, link)) {
        completed = false;
        break;
      }
      block = 0;
    }
  }
  ed.link.progress_line.clear();
  ed.link.display_position_mode = saved_mode;
  if (to_notetaker && s.serial_speed_code != 0) {
    beep_once(ed);
    report(ed, {.spoken = sj("ｿｰｼﾝ ｼｭｰﾘｮｰ ﾅﾆｶ ｷｰｦ ｵｾﾊﾞ ﾌﾞﾚｰﾙﾉｰﾄｦ ｼﾖｳｽﾙ ｼﾞｮｰﾀｲﾆ ﾓﾄﾞﾘﾏｽ"),
                .plain = sj("ｿｳｼﾝ ｼｭｳﾘｮｳ ｷｰｦ ｵｾﾊﾞ ﾓﾄﾞﾘﾏｽ"),
                .display = sj("送信終了。キーを押せば、ブレールノートを使用する状態に戻ります。")});
    s.notetaker_link = true;
    link_start(link);
  }
  send_message(
      ed, {.spoken = format_text(sj("ｼｭﾂﾘｮｸ%s").c_str(), sj(completed ? "ｼｭｰﾘｮｰ" : "ﾁｭｰｼ").c_str()),
           .beep = Beep::twice_if_asked});
  return completed;
}

}  // namespace tevo
