/*
 * Takes the user through a file name, a first page, a last page and a closing question before
 * pages are inserted or written out. One step value drives it: page_range_dialog runs the outer
 * loop and handles the name and the question, and lends control to edit_page_range while a page
 * field is active, which hands back the step to go on with. The page numbers stay in local
 * variables until the question is answered with Yes; only then do they reach the document's range
 * fields, so giving up leaves the stored range as it was.
 */
#include "files/page_range_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "editor/editor.h"
#include "files/ask_file_name.h"
#include "files/file_messages.h"
#include "files/input_save_name.h"
#include "files/load_data_file.h"
#include "platform/cp932.h"
#include "ui/line_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

constexpr int kFieldWidth = 3;
constexpr int kHighestPage = 999;

// The number the field starts with, 0 when it holds none; never outside 0..999.
int page_number(const std::string& text) {
  // Leading blanks are skipped and reading stops at the first character that is no digit: " 12"
  // gives 12, "7 x" gives 7, and "x7" or an empty field gives 0, which the dialog refuses as a
  // page.
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos || !std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
  int n = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    n = n * 10 + (text[i] - '0');
  return n > kHighestPage ? kHighestPage : n;
}

// Edits one page number at `column` (from 1) of the message line; returns the ending key.
uint8_t edit_page(Editor& ed, int& page, int column, const char* spoken) {
  // The number stands at the left of its field, so page 5 is edited as "5" and two blanks.
  std::string text = format_text("%-3d", page);
  pad_with_blanks(text, kFieldWidth);
  send_message(ed, {.spoken = format_text(spoken, text.c_str()), .beep = Beep::once_if_asked});
  auto& screen = *ed.platform.screen;
  screen.attribute = message_colour(ed);
  screen.cursor_row = message_row(ed);
  // Columns are counted from 1 by the caller and from 0 by the screen. The first field's 46
  // becomes 45, the cell just after the "[" drawn at kPageRangeColumn (44).
  screen.cursor_column = column - 1;
  const uint8_t key = LineInput(ed, text, true, 1);
  // The typed number is taken over whatever key ended the input, so Up or ESC also changes the
  // caller's variable.
  page = page_number(text);
  return key;
}

// A question's text leaves room for its " [Y/N] " on the message line.
constexpr size_t kQuestionRoom = 71;

// The name ends a blank before the page fields, so that they never hide its end.
void show_name_line(Editor& ed, FilePurpose purpose, const std::string& name) {
  show_name_label(ed, purpose);
  auto& screen = *ed.platform.screen;
  // One column before the page fields stays blank: with the cursor at 20 after the label, the name
  // gets 23 columns, 20 to 42. A label reaching past that point makes the room negative, and it
  // must be raised to 0 before the cast turns it into a huge size.
  const int room = kPageRangeColumn - 1 - screen.cursor_column;
  write_clipped(ed, message_row(ed), screen.cursor_column,
                shortened_path(name, static_cast<size_t>(std::max(room, 0))), message_colour(ed));
}

// The question that ends the dialog.
Answer ask_to_go_ahead(Editor& ed, int target_page, bool insertion, const std::string& name,
                       int first, int last) {
  // The display text is built in two passes: format_text fills in the page numbers and turns "%%s"
  // into "%s", which with_path then replaces by the name, fitted to kQuestionRoom.
  if (insertion) {
    return ask_question(
        ed,
        {.spoken = {name, format_text(sj("ﾉ %dﾍﾟ'ｰｼﾞｶﾗ~ %d'ﾏﾃﾞｦ %dﾍﾟ'ｰｼﾞﾉ ﾏｴﾆ ｻｼｺﾐﾏ*ｽ YN").c_str(),
                                      first, last, target_page)},
         .plain = format_text(sj("%s ﾉ %dｶﾗ %dﾏﾃﾞｦ %d ﾉ ﾏｴﾆ ｻｼｺﾐﾏｽ YN").c_str(), name.c_str(),
                              first, last, target_page),
         .display =
             with_path(format_text(sj("\"%%s\"の P.%d - P.%d を %d 頁の前に差し込みます").c_str(),
                                   first, last, target_page),
                       name, kQuestionRoom)},
        QuestionMode::yes_no_escape);
  }
  return ask_question(
      ed,
      {.spoken = {format_text(sj("ﾍﾟ'ｰｼﾞ %dｶﾗ~ %d'ﾏﾃﾞｦ").c_str(), first, last), name,
                  sj("ﾆ ｶｷｺﾐﾏ*ｽ YN")},
       .plain = format_text(sj("%dｶﾗ %dﾏﾃﾞｦ %s ﾆ ｶｷｺﾐﾏｽ YN").c_str(), first, last, name.c_str()),
       .display =
           with_path(format_text(sj("P.%d - P.%d を \"%%s\" に書き出します").c_str(), first, last),
                     name, kQuestionRoom)},
      QuestionMode::yes_no_escape);
}

}  // namespace

PageRangeStep edit_page_range(Editor& ed, PageRangeStep state, int& first, int& last) {
  const std::string first_spoken = sj("ｶｲｼ ﾍﾟｰｼﾞ %s");
  const std::string last_spoken = sj("ｼｭｰﾘｮｰ ﾍﾟｰｼﾞ %s");
  for (;;) {
    // Both fields are redrawn on each turn, so a number just typed shows in its normalized form
    // before the next field is edited.
    write_clipped(ed, message_row(ed), kPageRangeColumn,
                  format_text(sj("[%3d]から[%3d]頁 [↑]戻る[ESC]中止").c_str(), first, last),
                  message_colour(ed));
    send_message(ed, {.plain = format_text(sj("ｶｲｼ %-3d ｼｭｰﾘｮｰ %-3d").c_str(), first, last)});
    if (state == PageRangeStep::first_page) {
      const uint8_t key = edit_page(ed, first, 46, first_spoken.c_str());
      if (key == kKeyReturn || key == kKeyDown) {
        // There is no page 0: the start page is asked again.
        if (first < 1)
          beep_three(ed);
        else
          state = PageRangeStep::last_page;
      } else if (key == kKeyEsc) {
        state = PageRangeStep::abandoned;
      } else if (key == kKeyUp) {
        state = PageRangeStep::name;
      }
    } else if (state == PageRangeStep::last_page) {
      const uint8_t key = edit_page(ed, last, 55, last_spoken.c_str());
      if (key == kKeyReturn) {
        // A caller may enter directly at the last page, so the first page is checked here again
        // before the range can be confirmed.
        if (first < 1) {
          beep_three(ed);
          state = PageRangeStep::first_page;
        } else if (last < 1 || last < first) {
          // The step stays the same, so the last page is asked again: 5 to 3 is refused, while 5
          // to 5 is a range of one page.
          beep_three(ed);
        } else {
          state = PageRangeStep::confirmed;
        }
      } else if (key == kKeyEsc) {
        state = PageRangeStep::abandoned;
      } else if (key == kKeyUp) {
        state = PageRangeStep::first_page;
      }
    } else {
      return state;
    }
  }
}

bool page_range_dialog(Editor& ed, int target_page, FilePurpose purpose, std::string& name) {
  const bool insertion = purpose == FilePurpose::insertion;
  const bool beeps = ed.settings.beep_on_messages != 0;
  DocumentState& doc = ed.doc;
  name.clear();
  if (!insertion) doc.document_name.clear();  // the parked document keeps its name
  int first = doc.range_first_page, last = doc.range_last_page;
  PageRangeStep state = PageRangeStep::name;
  for (;;) {
    show_name_line(ed, purpose, name);
    switch (state) {
      case PageRangeStep::name: {
        if (beeps) beep_once(ed);
        bool named = false;
        if (insertion) {
          named = ask_file_name(ed, name, FilePurpose::insertion);
        } else {
          named = input_save_name(ed, purpose == FilePurpose::kana_text ? FilePurpose::kana_text
                                                                        : FilePurpose::write_out);
          // input_save_name leaves its result in document_name; the copy serves the name line and
          // the question.
          name = doc.document_name;
        }
        state = named ? PageRangeStep::first_page : PageRangeStep::abandoned;
        break;
      }
      case PageRangeStep::first_page:
      case PageRangeStep::last_page:
        state = edit_page_range(ed, state, first, last);
        break;
      case PageRangeStep::confirmed: {
        const long lines = std::max(ed.settings.lines_per_page, 1);
        // Only the first page is checked against the document: with 22 lines per page and 50
        // lines, 50 / 22 + 1 = 3, so page 3 passes and page 4 is asked again. For an insertion the
        // file has not been read yet, and load_data_file checks the range against its header.
        if (!insertion && doc.line_count / lines + 1 < first) {
          report_start_page_too_large(ed, name);
          state = PageRangeStep::first_page;
          break;
        }
        const Answer answer = ask_to_go_ahead(ed, target_page, insertion, name, first, last);
        if (answer == Answer::escape) {
          if (beeps) beep_once(ed);
          return false;
        }
        // No goes back to the last page with the name and both numbers kept; ESC above ends the
        // dialog.
        if (answer == Answer::no) {
          state = PageRangeStep::last_page;
          break;
        }
        doc.range_first_page = first;
        doc.range_last_page = last;
        if (beeps) beep_twice(ed);
        return true;
      }
      default:
        if (beeps) beep_twice(ed);
        return false;
    }
  }
}

}  // namespace tevo
