/*
 * Moves the cursor by lines and scrolls the text. A cursor move changes current_line, its number
 * and cursor_row together; a scroll moves top_line and current_line by one and leaves cursor_row
 * alone. Downward moves end in page_line_step, which may call back into them to pass a page-number
 * line.
 */
#include "editor/cursor_moves.h"

#include "editor/editor.h"
#include "editor/line_text.h"
#include "editor/page_store.h"
#include "editor/redraw_seams.h"

namespace tevo {

void cursor_up(Editor& ed) {
  DocumentState& doc = ed.doc;
  if (doc.cursor_row <= 1) {
    scroll_up(ed);
    return;
  }
  if (doc.current_line->prev == nullptr) return;
  doc.current_line = doc.current_line->prev;
  --doc.current_line_no;
  --doc.cursor_row;
}

void cursor_down(Editor& ed) {
  DocumentState& doc = ed.doc;
  if (doc.cursor_row >= ed.settings.text_rows) {
    scroll_down(ed);
    return;
  }
  if (doc.current_line->next == nullptr) return;
  doc.current_line = doc.current_line->next;
  ++doc.current_line_no;
  ++doc.cursor_row;
  page_line_step(ed, doc.current_line_no, StepDirection::down, true);
}

bool scroll_text_down(Editor& ed) {
  DocumentState& doc = ed.doc;
  // Both pointers are tested before either changes, so a refused scroll leaves the position
  // intact.
  if (doc.top_line->prev == nullptr || doc.current_line->prev == nullptr) return false;
  doc.top_line = doc.top_line->prev;
  doc.current_line = doc.current_line->prev;
  --doc.current_line_no;
  redraw_text_rows(ed);
  return true;
}

bool scroll_text_up(Editor& ed) {
  DocumentState& doc = ed.doc;
  if (doc.top_line->next == nullptr || doc.current_line->next == nullptr) return false;
  doc.top_line = doc.top_line->next;
  doc.current_line = doc.current_line->next;
  ++doc.current_line_no;
  redraw_text_rows(ed);
  return true;
}

void scroll_up(Editor& ed) {
  // The names run opposite ways: the view goes up when the text goes down.
  scroll_text_down(ed);
}

void scroll_down(Editor& ed) {
  if (scroll_text_up(ed)) page_line_step(ed, ed.doc.current_line_no, StepDirection::down, false);
}

void page_line_step(Editor& ed, long n, StepDirection direction, bool follow) {
  if (!ed.settings.page_lines_on || ed.edit.page_skip_off || !is_page_line(ed, n)) return;
  if (direction == StepDirection::up) {
    if (follow) {
      cursor_up(ed);
    } else {
      scroll_up(ed);
    }
    return;
  }
  // Without a line after it, a page line at the end of the document would hold the cursor, as the
  // move below needs a next line.
  if (ed.doc.current_line == ed.doc.last_line && append_line(ed) == nullptr) return;
  if (follow) {
    cursor_down(ed);
  } else {
    scroll_down(ed);
  }
}

void cursor_to_next_line_start(Editor& ed) {
  if (ed.doc.current_line == ed.doc.last_line) return;
  ed.doc.cursor_column = 1;
  cursor_down(ed);
}

}  // namespace tevo
