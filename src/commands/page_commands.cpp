/*
 * Asks the user before a change to whole pages and hands the change itself to the page operations.
 * The line conversion loops over its prompt until a usable number is confirmed or the command is
 * left; page deletion goes straight from the range question to the work. Adding and cutting page
 * numbers share one routine, which puts the column, and for adding also the first number, into
 * ed.edit before it asks, because write_page_numbers is told only which of the two jobs to do.
 */
#include <string>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "editor/feedback.h"
#include "editor/line_text.h"
#include "editor/page_operations.h"
#include "platform/cp932.h"
#include "ui/confirm_page_range.h"
#include "ui/line_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"

// The commands over whole pages: deleting a range of pages, the automatic page numbers, and
// a new number of lines per page.

namespace tevo {
namespace {

constexpr int kFieldColumn = 17;  // from 0: inside the brackets of the prompt

// Characters that are not digits are skipped, so the padding of the two-wide field does no harm: "
// 8" gives 8, and an empty or blank field gives 0, which the caller's range check turns down.
int field_number(const std::string& field) {
  int value = 0;
  for (const char c : field) {
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
  }
  return value;
}

void not_converted(Editor& ed, const char* spoken, const char* display, const char* plain) {
  send_message(ed, {.spoken = sj(spoken), .plain = sj(plain), .display = sj(display)});
}

// Whether the document, its deleted lines and the page-number lines it needs at n lines a page
// stay within the store.
bool fits(const Editor& ed, int n) {
  // Each page gives up one line to its page number, hence n - 1 text lines a page. With 220 lines
  // at 22 a page there are 10 pages and 210 text lines; at n = 11 that needs 210 / 10 + 1 = 22
  // page-number lines, 12 more than now. The added 1 covers a last page that is only partly
  // filled. Deleted lines count too, as they still take room in the store.
  const DocumentState& d = ed.doc;
  const long lines = ed.settings.lines_per_page;
  const long pages = d.line_count / lines;
  const long text_lines = d.line_count - pages;
  const long needed = text_lines / (n - 1) + 1;
  return d.line_count + d.deleted_count + needed - pages < d.line_capacity;
}

}  // namespace

// One beep opens the command and two close it, if beeps are on; a document that cannot be edited
// leaves early, without the closing pair.
void LineCountConversion(Editor& ed) {
  const bool beeps = ed.settings.beep_on_messages != 0;
  clear_message_line(ed);
  if (beeps) beep_once(ed);
  if (ed.doc.store_overflowed || ed.settings.ink_only_view) {
    not_converted(ed, "ﾍﾝｼｭｰ ﾌｶﾉ ﾀﾒ ﾍﾝｶﾝ ﾃﾞｷﾏｾﾝ", "編集不可のため変換できません。",
                  "ﾍﾝｼｭｰ ﾌｶ ﾍﾝｶﾝﾃﾞｷﾏｾﾝ");
    return;
  }
  const int current = ed.settings.lines_per_page;
  int n = current;
  for (;;) {
    // The number typed last is offered again, but anything outside 10 to 99 is replaced by 22 in
    // the prompt. A typed 5 to 9 is still accepted below.
    if (n < 10 || n > 99) n = 22;
    std::string field = format_text("%2d", n);
    const std::string said = format_text(sj("ｷﾞｮｰｽｰ ﾍﾝｶﾝ %s").c_str(), field.c_str());
    send_message(ed,
                 {.spoken = said, .plain = said, .display = sj("行数変換 新行数 [  ] ESC:中止")});
    auto& screen = *ed.platform.screen;
    screen.cursor_row = message_row(ed);
    screen.cursor_column = kFieldColumn;
    const uint8_t key = LineInput(ed, field, true, 1);
    if (key == kKeyEsc) break;
    n = field_number(field);
    // Any key but Return or ESC shows the prompt again with the number typed so far.
    if (key != kKeyReturn) continue;
    if (n == current) break;
    if (n < 5 || n > 99) {
      beep_three(ed);
      continue;
    }
    if (!fits(ed, n)) {
      not_converted(ed, "ｷﾞｮｰｶﾞ ｱﾌﾚﾙﾉﾃﾞ ﾍﾝｶﾝ ﾃﾞｷﾏｾﾝ", "変換不可、行があふれます。", "ｷﾞｮｰｶﾞ ｱﾌﾚﾏｽ");
      break;
    }
    const Answer answer = ask_question(
        ed,
        {.spoken = format_text(sj("ｷﾞｮｰｽｰｦ %d ｶﾗ %d ｷﾞｮｰﾆ ﾍﾝｶﾝ ｼﾏｽ").c_str(), current, n),
         .plain = format_text(sj("ｷﾞｮｳｽｳ %d ｶﾗ %d ﾆ ﾍﾝｶﾝ YN").c_str(), current, n),
         .display = format_text(sj("行数を %d 行から %d 行に変換します").c_str(), current, n)},
        QuestionMode::yes_no_escape);
    // ESC leaves the command, while a no falls through to the loop and asks for a number again.
    if (answer == Answer::escape) break;
    if (answer == Answer::yes) {
      if (convert_lines_per_page(ed, n) == Conversion::complete) {
        send_message(ed, {.spoken = sj("ﾍﾝｶﾝ ｼｭｰﾘｮｰ"), .quiet_inside = true});
      } else {
        report(ed, {.spoken = sj("ｾｲｼﾞｮｰﾆ ﾍﾝｶﾝ ﾃﾞｷﾏｾﾝﾃﾞｼﾀ"),
                    .plain = sj("ﾍﾝｶﾝ ﾃﾞｷﾏｾﾝﾃﾞｼﾀ"),
                    .display = sj("正常に変換できませんでした。"),
                    .hold = true,
                    .quiet_inside = true});
      }
      break;
    }
  }
  if (beeps) beep_twice(ed);
}

void DeletePages(Editor& ed) {
  if (ed.settings.ink_only_view) return;
  // Only an answer of 1 lets the deletion go ahead.
  if (confirm_page_range(ed, PageRangeKind::page_deletion) != 1) return;
  delete_pages(ed);
}

namespace {

// Page numbers on the page-number lines from the current page on: written from the number
// found at the cursor (`add`), or cut at the cursor column; after a question.
void page_numbers(Editor& ed, bool add) {
  DocumentState& doc = ed.doc;
  EditState& edit = ed.edit;
  if (ed.settings.ink_only_view || !ed.settings.page_lines_on) return;
  // The cursor must stand on a page-number line, since the number or the column to cut from is
  // taken from there.
  if (!is_page_line(ed, doc.current_line_no)) {
    refuse(ed, {.spoken = sj("ﾍﾟｰｼﾞｷﾞｮ'ｰﾃﾞ ﾉ*ﾐ ﾕｰｺｰﾃﾞ*ｽ"),
                .plain = sj("ﾍﾟｰｼﾞ ｷﾞｮｰﾃﾞ ﾉﾐ ﾕｰｺｰ"),
                .display = sj("頁行でのみ有効です")});
    return;
  }
  const int page = static_cast<int>(page_of_current_line(ed));
  Message question;
  if (add) {
    edit.next_page_number =
        read_page_number(doc.current_line->text, doc.cursor_column - 1, edit.number_column);
    // A negative result means that no number was found on the line.
    if (edit.next_page_number < 0) {
      refuse(ed, {.spoken = sj("ﾍﾟｰｼﾞﾊﾞ'ﾝｺﾞｰｶﾞ ﾐﾂｶﾘﾏｾ*ﾝ"),
                  .plain = sj("ﾍﾟｰｼﾞ ﾊﾞﾝｺﾞｰｶﾞ ﾐﾂｶﾘﾏｾﾝ"),
                  .display = sj("自動頁番号付する数値が見つかりません")});
      return;
    }
    // number_column counts from 0 and the question from 1, so 29 is announced as cell 30.
    const int column = edit.number_column + 1;
    const long number = edit.next_page_number;
    question = {.spoken = format_text(sj("%dﾍﾟ'ｰｼﾞ~ %d'ﾏｽ ｶﾗ ﾍﾟｰｼﾞ %ld'ｦ ﾂｹﾏ*ｽ YN").c_str(), page,
                                      column, number),
                .display = format_text(
                    sj("自動頁番号付 [%d]頁の[%d]マス目から 頁番号[%ld]を付けます").c_str(), page,
                    column, number),
                .quiet_inside = true};
  } else {
    // The cut starts at the cursor cell itself, stored from 0: cursor column 30 becomes 29.
    edit.number_column = doc.cursor_column - 1;
    question = {
        .spoken =
            format_text(sj("ﾍﾟｰｼﾞﾊﾞ'ﾝｺﾞｰ ｻ'ｸｼﾞｮ~~%dﾍﾟ'ｰｼﾞ %d'ﾏｽｶﾗ ﾐｷﾞｦ~ｻ'ｸｼﾞｮ ｼﾏ*ｽ YN").c_str(),
                        page, doc.cursor_column),
        .display = format_text(sj("頁番号削除 [%d]頁の[%d]マス目から 右の文字を削除します").c_str(),
                               page, doc.cursor_column),
        .quiet_inside = true};
  }
  // Both no and ESC end here with the document unchanged.
  if (ask_question(ed, question, QuestionMode::yes_no_escape) != Answer::yes) return;
  write_page_numbers(ed, add);
  beep_if_asked(ed);
}

}  // namespace

void PageNumbersAdd(Editor& ed) {
  page_numbers(ed, true);
}
void PageNumbersDelete(Editor& ed) {
  page_numbers(ed, false);
}

}  // namespace tevo
