/*
 * Moves the cursor to a line or page by walking the list from its first line, then sets top_line
 * and cursor_row to match. The three must agree: top_line is the line shown cursor_row - 1 rows
 * above current_line. go_to_line and page_end_move redraw, while go_to_page_start and
 * walk_to_page_end leave that to the caller.
 */
#include "editor/go_to_line.h"

#include "editor/editor.h"
#include "editor/line_text.h"
#include "editor/redraw_seams.h"

namespace tevo {
namespace {

// Walks from the first line towards line `target`; a walk that reaches the end line stops on
// the line before it when there is one.
void walk_to(Editor& ed, long target) {
  DocumentState& doc = ed.doc;
  LineRecord* line = doc.first_line;
  long n = 1;
  while (line != nullptr && n < target && line->next != nullptr) {
    line = line->next;
    ++n;
  }
  if (line != nullptr && line->next == nullptr && line->prev != nullptr) {
    line = line->prev;
    --n;
  }
  doc.current_line = line;
  doc.current_line_no = n;
}

}  // namespace

void save_position(Editor& ed) {
  DocumentState& doc = ed.doc;
  doc.saved_position = SavedPosition{doc.current_line_no, doc.top_line, doc.current_line,
                                     doc.cursor_column, doc.cursor_row};
}

void go_to_line(Editor& ed, long n) {
  DocumentState& doc = ed.doc;
  if (doc.first_line == nullptr) return;
  walk_to(ed, n < 1 ? 1 : n);
  doc.top_line = doc.current_line;
  if (n >= doc.line_count) {
    page_end_move(ed);
    doc.cursor_column = 1;
    return;
  }
  if (doc.cursor_row > doc.current_line_no) doc.cursor_row = static_cast<int>(doc.current_line_no);
  if (doc.cursor_row < 1) doc.cursor_row = 1;
  // The step count is fixed beforehand because the body may change cursor_row.
  for (int i = 1, steps = doc.cursor_row - 1; i <= steps; ++i) {
    if (doc.top_line->prev == nullptr) {
      --doc.cursor_row;
    } else {
      doc.top_line = doc.top_line->prev;
    }
  }
  redraw_text_rows(ed);
}

void go_to_page_start(Editor& ed, long p) {
  DocumentState& doc = ed.doc;
  if (doc.first_line == nullptr) return;
  // Page 3 with 22 lines per page starts at 2 * 22 + 1 = 45.
  const long target = (p < 1 ? 0 : p - 1) * ed.settings.lines_per_page + 1;
  walk_to(ed, target);
  doc.top_line = doc.current_line;
  doc.cursor_row = 1;
}

void walk_to_page_end(Editor& ed) {
  DocumentState& doc = ed.doc;
  go_to_page_start(ed, page_of_current_line(ed));
  for (int i = 1; i < ed.settings.lines_per_page && doc.current_line->next != nullptr; ++i) {
    doc.current_line = doc.current_line->next;
    ++doc.current_line_no;
    // The cursor moves down until the bottom text row, after which the top line advances instead.
    if (doc.cursor_row < ed.settings.text_rows) {
      ++doc.cursor_row;
    } else {
      doc.top_line = doc.top_line->next;
    }
  }
}

void page_end_move(Editor& ed) {
  walk_to_page_end(ed);
  redraw_text_rows(ed);
}

}  // namespace tevo
