/*
 * Moves the cursor by cell, line, screen, page and saved position, mostly by rewriting the
 * position in ed.doc. current_line, current_line_no and cursor_row describe one place and must
 * change together, with top_line following when the screen shifts. Plain line moves and jumps to a
 * number go to the shared routines of the editor; ScreenEnd, DocumentTop and DocumentEnd walk the
 * line list themselves. The last line is an end line that the screen and document jumps step back
 * from when a line stands before it.
 */
#include <algorithm>
#include <string>

#include "commands/handlers.h"
#include "editor/cursor_moves.h"
#include "editor/editor.h"
#include "editor/feedback.h"
#include "editor/go_to_line.h"
#include "editor/line_text.h"
#include "editor/redraw_seams.h"
#include "platform/cp932.h"
#include "ui/ask_number.h"
#include "ui/messages.h"

namespace tevo {
namespace {

void skip_down(Editor& ed) {
  page_line_step(ed, ed.doc.current_line_no, StepDirection::down, true);
}
void skip_up(Editor& ed) {
  page_line_step(ed, ed.doc.current_line_no, StepDirection::up, true);
}

// A screen (or a page, when so set) forward for direction 1, back for -1; never onto the end
// line, never before line 1.
void move_by_screen(Editor& ed, int direction) {
  DocumentState& doc = ed.doc;
  const long step = ed.settings.scroll_by_page ? ed.settings.lines_per_page : ed.settings.text_rows;
  long target = doc.current_line_no + direction * step;
  if (target >= doc.line_count) target = doc.line_count - 1;
  if (target < 1) {
    target = 1;
    doc.cursor_row = 1;
  }
  go_to_line(ed, target);
  beep_if_asked(ed);
}

}  // namespace

void CursorUp(Editor& ed) {
  cursor_up(ed);
}
void CursorDown(Editor& ed) {
  cursor_down(ed);
}
void ScrollDown(Editor& ed) {
  scroll_down(ed);
}
void ScrollUp(Editor& ed) {
  scroll_up(ed);
}

void CursorRight(Editor& ed) {
  // Word wrap allows one column past the line width: with 32 cells the cursor may stand in column
  // 33, and the next press goes to column 1 of the line below. On the last line it stops at the
  // limit instead.
  DocumentState& doc = ed.doc;
  const int limit = ed.settings.cells_per_line + (ed.settings.word_wrap ? 1 : 0);
  if (doc.cursor_column >= limit && doc.current_line == doc.last_line) return;
  if (++doc.cursor_column > limit) {
    doc.cursor_column = 1;
    CursorDown(ed);
  }
}

void CursorLeft(Editor& ed) {
  DocumentState& doc = ed.doc;
  if (doc.cursor_column <= 1 && doc.current_line == doc.first_line) return;
  if (--doc.cursor_column <= 0) {
    // The wrap lands on the last cell of the line above, even when word wrap would allow one
    // column more.
    doc.cursor_column = ed.settings.cells_per_line;
    CursorUp(ed);
    skip_up(ed);
  }
}

void ScreenForward(Editor& ed) {
  move_by_screen(ed, 1);
}

void ScreenBack(Editor& ed) {
  move_by_screen(ed, -1);
}

void LineStart(Editor& ed) {
  ed.doc.cursor_column = 1;
}

void LineEnd(Editor& ed) {
  // The cursor stands two columns past the last cell, leaving one blank between: 10 cells of text
  // give column 12. A nearly full line is held to the line width.
  ed.doc.cursor_column =
      std::min(trimmed_length(ed.doc.current_line->text) + 2, ed.settings.cells_per_line);
}

void PageTop(Editor& ed) {
  go_to_page_start(ed, page_of_current_line(ed));
  ed.doc.cursor_column = 1;
  redraw_text_rows(ed);
  skip_down(ed);
}

void PageBottom(Editor& ed) {
  walk_to_page_end(ed);
  // LineEnd measures the current line, so it has to follow the walk to the page end.
  LineEnd(ed);
  redraw_text_rows(ed);
  skip_up(ed);
}

void PageTopBottom(Editor& ed) {
  if (ed.edit.page_top_next) {
    PageTop(ed);
  } else {
    PageBottom(ed);
  }
  // The flag turns over on each call, so repeated presses alternate between the two ends of the
  // page.
  ed.edit.page_top_next = !ed.edit.page_top_next;
}

void ScreenEnd(Editor& ed) {
  DocumentState& doc = ed.doc;
  while (doc.cursor_row < ed.settings.text_rows && doc.current_line->next != nullptr) {
    doc.current_line = doc.current_line->next;
    ++doc.current_line_no;
    ++doc.cursor_row;
  }
  // The walk may have reached the end line; the cursor then goes back one line. From row 1 there
  // is no row above, so the top of the screen moves up with it.
  if (doc.current_line == doc.last_line && doc.current_line->prev != nullptr) {
    doc.current_line = doc.current_line->prev;
    --doc.current_line_no;
    if (doc.cursor_row > 1) {
      --doc.cursor_row;
    } else {
      doc.top_line = doc.current_line;
    }
  }
  skip_up(ed);
  // The column is set after skip_up because it depends on the text of the line finally reached.
  LineEnd(ed);
  beep_if_asked(ed);
  say(ed, sj("ｶﾞﾒﾝ'ﾏﾂ"));
}

void DocumentTop(Editor& ed) {
  DocumentState& doc = ed.doc;
  doc.current_line = doc.top_line = doc.first_line;
  doc.current_line_no = 1;
  doc.cursor_row = 1;
  beep_if_asked(ed);
  say(ed, sj("ｾﾝﾄｰ"));
  redraw_text_rows(ed);
  skip_down(ed);
}

void DocumentEnd(Editor& ed) {
  DocumentState& doc = ed.doc;
  doc.current_line = doc.last_line;
  doc.current_line_no = doc.line_count;
  doc.cursor_row = static_cast<int>(std::min<long>(doc.line_count, ed.settings.text_rows));
  doc.top_line = doc.current_line;
  for (int i = 1; i < doc.cursor_row && doc.top_line->prev != nullptr; ++i) {
    doc.top_line = doc.top_line->prev;
  }
  if (doc.current_line->prev != nullptr) {
    doc.current_line = doc.current_line->prev;
    --doc.current_line_no;
    --doc.cursor_row;
  }
  beep_if_asked(ed);
  say(ed, sj("ｻｲｼｭｰ"));
  redraw_text_rows(ed);
  skip_down(ed);
}

void GotoPage(Editor& ed) {
  // A page length of zero must not divide. With 50 lines of 18 to a page this gives 50 / 18 + 1 =
  // 3 pages.
  const long pages = ed.doc.line_count / std::max(1, ed.settings.lines_per_page) + 1;
  int page = 0;
  NumberField field;
  field.label_column = 1;
  field.input_column = 11;
  field.value = &page;
  field.width = 4;
  field.label = sj("頁番号 ? ");
  field.spoken = sj("ﾍﾟｰｼﾞ ﾊﾞﾝｺﾞｰ ");
  field.plain = sj("ﾍﾟｰｼﾞ ﾊﾞﾝｺﾞｰ ");
  field.lowest = 1;
  field.beyond = static_cast<int>(std::min<long>(pages + 1, 100000));
  if (ask_number(ed, field, message_row(ed) + 1) == 1) {
    go_to_page_start(ed, page);
    say(ed, format_text(sj("%s'ﾆ ｲﾄﾞｰ ").c_str(), std::to_string(page).c_str()));
    redraw_text_rows(ed);
  }
  skip_down(ed);
}

void GotoLine(Editor& ed) {
  int line = 0;
  NumberField field;
  field.label_column = 1;
  field.input_column = 11;
  field.value = &line;
  field.width = 5;
  field.label = sj("行番号 ? ");
  field.spoken = sj("ｷﾞｮｰ ﾊﾞﾝｺﾞｰ ");
  field.plain = sj("ｷﾞｮｰ ﾊﾞﾝｺﾞｰ ");
  field.lowest = 1;
  // The bound is capped as a long before it is narrowed to int.
  field.beyond = static_cast<int>(std::min<long>(ed.doc.line_count + 1, 100000));
  if (ask_number(ed, field, message_row(ed) + 1) == 1) {
    say(ed, format_text(sj("%s'ﾆ ｲﾄﾞｰ").c_str(), std::to_string(line).c_str()));
    go_to_line(ed, line);
  }
}

void PositionSave(Editor& ed) {
  save_position(ed);
}

void PositionSwap(Editor& ed) {
  DocumentState& doc = ed.doc;
  // This copy is taken before save_position stores the present place, so a second swap leads back
  // here.
  const SavedPosition back = doc.saved_position;
  save_position(ed);
  // The line is found again by its number: the record may have gone since.
  doc.cursor_column = back.column;
  doc.cursor_row = back.row;
  go_to_line(ed, back.line_no);
}

}  // namespace tevo
