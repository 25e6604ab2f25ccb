#include "editor/page_operations.h"

#include <cstring>
#include <string>

#include "editor/cursor_moves.h"
#include "editor/deleted_lines.h"
#include "editor/editor.h"
#include "editor/go_to_line.h"
#include "editor/line_list.h"
#include "editor/line_text.h"
#include "editor/page_lines.h"
#include "editor/page_store.h"
#include "editor/redraw_seams.h"

namespace tevo {
namespace {

bool on_page_line(const Editor& ed) {
  return ed.settings.page_lines_on && is_page_line(ed, ed.doc.current_line_no);
}

// The digit of a number cell: A..I are 1..9 and J is 0; other cells are taken 10h lower, as
// the digit characters they then are. -1 for a cell that gives no digit.
int digit_of(char cell) {
  if (cell >= 'A' && cell <= 'I') return cell - 'A' + 1;
  if (cell == 'J') return 0;
  const int c = static_cast<unsigned char>(cell) - 0x10;
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

inline constexpr long kLargestPageNumber = 99999999;

}  // namespace

LineDeletion delete_current_line(Editor& ed, bool to_memory) {
  DocumentState& doc = ed.doc;
  LineRecord* const line = doc.current_line;
  if (line == nullptr || line == doc.last_line || line == doc.first_line) return LineDeletion::kept;
  if (on_page_line(ed)) return LineDeletion::page_line;
  doc.current_line = line->next;
  if (to_memory) {
    begin_deleted_group(ed);
    move_line_to_deleted(ed, line, false);
  } else {
    delete_line(ed, line);
  }
  adjust_remembered_line(ed, false);
  shift_page_lines(ed, doc.current_line, doc.current_line_no, false);
  page_end_upkeep(ed, false);
  const bool may_stop = ed.loop.redraw_may_stop;
  ed.loop.redraw_may_stop = false;
  redraw_rows_from(ed, doc.cursor_row);
  ed.loop.redraw_may_stop = may_stop;
  doc.document_modified = true;
  page_line_step(ed, doc.current_line_no, StepDirection::up, false);
  return LineDeletion::deleted;
}

void delete_pages(Editor& ed) {
  const long lines = ed.settings.lines_per_page;
  const long was = ed.doc.current_line_no;
  // Pages deleted up to the end need the new end line below; without room nothing goes.
  const bool to_the_end = ed.doc.range_last_page * lines >= ed.doc.line_count - 1;
  if (ed.settings.page_lines_on && to_the_end && !room_for_lines(ed, 1)) return;
  delete_line_range(ed, (ed.doc.range_first_page - 1) * lines, ed.doc.range_last_page * lines,
                    true);
  // Pages cut off at the document's end leave the end line at a page-number line's place; a
  // new end line after it makes that line the next page's (empty) page-number line.
  page_end_upkeep(ed, true);
  go_to_line(ed, was);
}

Recall recall_pages(Editor& ed) {
  DocumentState& doc = ed.doc;
  if (ed.store.deleted_lines == nullptr) return Recall::nothing;
  const long page = page_of_current_line(ed);
  LineRecord* before = line_at(ed, (page - 1) * ed.settings.lines_per_page + 1);
  if (before == nullptr) before = doc.last_line;
  if (restore_deleted_group(ed, before) == nullptr) return Recall::nothing;
  // Pages recalled before the end line of a document of one line leave it at the next
  // page's place: it becomes that page's page-number line, and a new end line follows.
  page_end_upkeep(ed, true);
  go_to_line(ed, doc.current_line_no);
  doc.document_modified = true;
  return Recall::recalled;
}

Recall recall_lines(Editor& ed) {
  DocumentState& doc = ed.doc;
  if (ed.store.deleted_lines == nullptr) return Recall::nothing;
  if (on_page_line(ed)) return Recall::on_page_line;
  // The end line the page-line upkeep may add must fit before anything moves.
  if (!room_for_lines(ed, lines_for_insertion(ed) - 1)) return Recall::stopped;
  LineRecord* first = restore_deleted_group(ed, doc.current_line);
  if (first == nullptr) return Recall::nothing;
  doc.current_line = first;
  if (doc.cursor_row == 1) doc.top_line = first;
  adjust_remembered_line(ed, true);
  if (page_end_upkeep(ed, true) < 0) return Recall::stopped;
  shift_page_lines(ed, doc.current_line, doc.current_line_no, true);
  redraw_rows_from(ed, doc.cursor_row);
  doc.document_modified = true;
  return Recall::recalled;
}

long read_page_number(const char* text, int from, int& sign_column) {
  const int len = static_cast<int>(std::strlen(text));
  sign_column = -1;
  for (int i = from < 0 ? 0 : from; i < len; ++i) {
    if (text[i] == '#') {
      sign_column = i;
      break;
    }
  }
  for (int i = (from < len ? from : len - 1); sign_column < 0 && i >= 0; --i) {
    if (text[i] == '#') sign_column = i;
  }
  if (sign_column < 0) return -1;
  long number = 0;
  for (int i = sign_column + 1; i < len && text[i] != ' '; ++i) {
    const int d = digit_of(text[i]);
    if (d < 0) break;
    // A run of digits longer than any page number is read no further.
    if (number > kLargestPageNumber / 10) break;
    number = number * 10 + d;
  }
  return number;
}

void write_page_numbers(Editor& ed, bool add) {
  DocumentState& doc = ed.doc;
  EditState& edit = ed.edit;
  const int cells = ed.settings.cells_per_line;
  const int at = edit.number_column;
  long n = doc.current_line_no;
  for (LineRecord* line = doc.current_line; line != nullptr && line != doc.last_line;
       line = line->next, ++n) {
    if (!is_page_line(ed, n)) continue;
    char* text = line->text;
    const int len = static_cast<int>(std::strlen(text));
    if (len < at) std::memset(text + len, ' ', static_cast<size_t>(cells - len));
    int end = at;
    if (add) {
      if (at - 1 >= 0) text[at - 1] = ' ';
      text[at] = '#';
      end = at + 1;
      const std::string digits = std::to_string(edit.next_page_number++);
      for (size_t i = 0; i < digits.size() && end < cells; ++i) {
        text[end++] = digits[i] == '0' ? 'J' : static_cast<char>('A' + (digits[i] - '1'));
      }
    }
    end_text_at(ed, text, end);
    store_trimmed(ed, text);
  }
  doc.document_modified = true;
  redraw_text_rows(ed);
}

// Lines the conversion adds (the new page-number lines) less those it removes (the old ones of
// pages 2 and later), for a document of `count` lines.
long conversion_growth(long count, long old_lines, long new_lines) {
  long removed = 0;
  for (long position = 1; position < count - 1; ++position) {
    if (position % old_lines == 0) ++removed;
  }
  long total = count - removed;
  for (long n = 2; n <= total; ++n) {
    if ((n - 1) % new_lines == 0) {
      ++total;
      ++n;
    }
  }
  return total - (count - removed) - removed;
}

Conversion convert_lines_per_page(Editor& ed, int new_lines) {
  DocumentState& doc = ed.doc;
  const long old_lines = ed.settings.lines_per_page;
  bool complete = true;
  if (ed.settings.page_lines_on && doc.first_line != nullptr &&
      !room_for_lines(ed, conversion_growth(doc.line_count, old_lines, new_lines))) {
    // Stopping halfway would leave pages of both lengths: the document stays as it was.
    return Conversion::no_room;
  }
  if (ed.settings.page_lines_on && doc.first_line != nullptr) {
    // The page-number lines of pages 2 and later go (never the end line).
    long position = 1;
    for (LineRecord* line = doc.first_line->next; line != nullptr && line != doc.last_line;
         ++position) {
      LineRecord* const next = line->next;
      if (position % old_lines == 0) delete_line(ed, line);
      line = next;
    }
    ed.settings.lines_per_page = new_lines;
    // New empty page-number lines at the new places.
    long n = 2;
    for (LineRecord* line = doc.first_line->next; line != nullptr; line = line->next, ++n) {
      if (!is_page_line(ed, n)) continue;
      if (insert_line_before(ed, line) == nullptr) {
        complete = false;
        break;
      }
      ++n;  // the line itself now follows the new page-number line
    }
  } else {
    ed.settings.lines_per_page = new_lines;
  }
  doc.lines_converted = true;
  doc.document_modified = true;
  doc.cursor_column = 1;
  go_to_line(ed, 1);
  redraw_text_rows(ed);
  return complete ? Conversion::complete : Conversion::incomplete;
}

}  // namespace tevo
