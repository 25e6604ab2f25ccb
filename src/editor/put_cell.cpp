/*
 * One typed cell goes into the current line in place: the line is padded up to the cursor, the
 * cell inserted, overwritten or appended, and the cursor moved on.
 */
#include "editor/put_cell.h"

#include <cstring>

#include "editor/cursor_moves.h"
#include "editor/editor.h"
#include "editor/line_text.h"

namespace tevo {

bool put_cell(Editor& ed, BrailleCell cell) {
  DocumentState& doc = ed.doc;
  const int cells = ed.settings.cells_per_line;
  char* const text = doc.current_line->text;
  const bool page_line = ed.settings.page_lines_on && is_page_line(ed, doc.current_line_no);
  if (doc.cursor_column > cells && (page_line || cell == kBlankCell)) {
    end_text_at(ed, text, cells);
    cursor_to_next_line_start(ed);
    return false;
  }
  // The text buffer holds one cell more than the width (the wrap takes it away).
  const int col = doc.cursor_column - 1 > cells ? cells : doc.cursor_column - 1;
  int len = trimmed_length(text);
  if (len < col) {
    std::memset(text + len, ' ', static_cast<size_t>(col - len));
    len = col;
    text[len] = '\0';
  }
  if (len > col) {
    if (ed.settings.insert_mode) {
      // The move includes the NUL: with 32 cells and col 10, text[10..32] shifts to text[11..33],
      // the last byte a slot's text may use.
      std::memmove(text + col + 1, text + col, static_cast<size_t>(cells - col + 1));
      if (page_line) end_text_at(ed, text, cells);
    }
    text[col] = static_cast<char>(cell);
    store_trimmed(ed, text);
  } else {
    text[col] = static_cast<char>(cell);
    text[col + 1] = '\0';
    store_trimmed(ed, text);
  }
  // col counts from 0 and the cursor from 1, so column 5 stores at 4 and moves to 6.
  doc.cursor_column = col + 2;
  return true;
}

}  // namespace tevo
