/*
 * Searches line by line from the cursor for a blank line, paragraph start or title. The step
 * function moves current_line, its number and the top of the screen together, so a match needs no
 * repositioning, just the column and a redraw. A failed search puts back the position saved at the
 * start.
 */
#include "editor/line_kind_jump.h"

#include "editor/editor.h"
#include "editor/go_to_line.h"
#include "editor/line_text.h"
#include "editor/redraw_seams.h"

namespace tevo {
namespace {

int leading_blanks(const char* text) {
  int n = 0;
  while (text[n] == ' ') ++n;
  return n;
}

bool of_kind(const Editor& ed, LineKind kind, const LineRecord* line, long n) {
  const char* text = line->text;
  const bool page_line = ed.settings.page_lines_on && is_page_line(ed, n);
  switch (kind) {
    case LineKind::blank:
      return trimmed_length(text) == 0 && !page_line;
    case LineKind::paragraph_start:
      return leading_blanks(text) == 2 && text[2] != '\0';
    case LineKind::title:
      return leading_blanks(text) >= 3 && !page_line;
  }
  return false;
}

bool step(Editor& ed, bool forward) {
  DocumentState& doc = ed.doc;
  if (forward) {
    if (doc.current_line->next == nullptr) return false;
    doc.current_line = doc.current_line->next;
    ++doc.current_line_no;
    // The top line moves along with the current one, so cursor_row stays valid without being
    // changed.
    doc.top_line = doc.top_line->next != nullptr ? doc.top_line->next : doc.top_line;
  } else {
    if (doc.current_line->prev == nullptr) return false;
    doc.current_line = doc.current_line->prev;
    --doc.current_line_no;
    if (doc.top_line->prev != nullptr) {
      doc.top_line = doc.top_line->prev;
    } else if (doc.cursor_row > 1) {
      // The screen already begins at the first line, so the cursor itself goes up a row.
      --doc.cursor_row;
    }
  }
  return true;
}

}  // namespace

bool jump_to_line_kind(Editor& ed, LineKind kind, bool forward) {
  DocumentState& doc = ed.doc;
  save_position(ed);
  const SavedPosition start = doc.saved_position;
  const char* text = doc.current_line->text;
  // First column holding a cell, or 0 for an empty line. For "  abc" it is 3: going forward from
  // column 1 the line itself is tested, while from column 3 it is left first. Going backward from
  // column 5 it is tested, so the jump can land on its own start.
  const int first = trimmed_length(text) > 0 ? leading_blanks(text) + 1 : 0;
  // A line without cells is always left first, so a repeated jump moves on.
  const bool leave =
      first == 0 || (forward ? doc.cursor_column >= first : doc.cursor_column <= first);
  bool found = !leave || step(ed, forward);
  while (found && !of_kind(ed, kind, doc.current_line, doc.current_line_no)) {
    found = step(ed, forward);
  }
  if (!found) {
    // The saved pointers are still good because the search neither adds nor removes lines.
    doc.current_line = start.line;
    doc.current_line_no = start.line_no;
    doc.top_line = start.top_line;
    doc.cursor_row = start.row;
    doc.cursor_column = start.column;
    return false;
  }
  doc.cursor_column = leading_blanks(doc.current_line->text) + 1;
  redraw_text_rows(ed);
  return true;
}

}  // namespace tevo
