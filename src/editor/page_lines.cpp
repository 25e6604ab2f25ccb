/*
 * Keeps page-number lines at their fixed line numbers, and the remembered position valid, when a
 * line is inserted or deleted. The functions work on the list as it is after the change, except
 * lines_for_insertion, which tells beforehand how many records are needed.
 */
#include "editor/page_lines.h"

#include <utility>

#include "editor/editor.h"
#include "editor/line_list.h"
#include "editor/line_text.h"
#include "editor/page_store.h"

namespace tevo {

void exchange_line_texts(LineRecord* a, LineRecord* b) {
  // Only the text and its block number change owners; the records keep their links, so pointers to
  // them stay valid.
  std::swap(a->text, b->text);
  std::swap(a->cell_block, b->cell_block);
}

void shift_page_lines(Editor& ed, LineRecord* start, long start_no, bool inserted) {
  if (!ed.settings.page_lines_on) return;
  long n = start_no;
  for (LineRecord* line = start; line != nullptr; line = line->next, ++n) {
    if (!is_page_line(ed, n)) continue;
    LineRecord* other = inserted ? line->next : line->prev;
    if (other != nullptr) exchange_line_texts(line, other);
  }
}

int page_end_upkeep(Editor& ed, bool inserted) {
  DocumentState& doc = ed.doc;
  if (!ed.settings.page_lines_on || !is_page_line(ed, doc.line_count)) return 0;
  long& remembered = doc.saved_position.line_no;
  if (inserted) {
    if (append_line(ed) == nullptr) return -1;
    // The old end line has become an empty page-number line; a position on it follows the end.
    if (remembered == doc.line_count - 1) ++remembered;
    return 1;
  }
  if (doc.line_count <= 1) return 0;
  delete_line(ed, doc.last_line);
  if (remembered > doc.line_count) remembered = doc.line_count;
  return 1;
}

long lines_for_insertion(const Editor& ed) {
  return ed.settings.page_lines_on && is_page_line(ed, ed.doc.line_count + 1) ? 2 : 1;
}

void adjust_remembered_line(Editor& ed, bool inserted) {
  DocumentState& doc = ed.doc;
  long& remembered = doc.saved_position.line_no;
  // A remembered line above the current one keeps its number.
  if (doc.current_line_no > remembered) return;
  if (inserted) {
    if (remembered < doc.line_count) ++remembered;
  } else if (remembered > 1) {
    --remembered;
  }
}

}  // namespace tevo
