/*
 * Links and unlinks lines in the document's doubly linked list while keeping its end pointers,
 * screen top and line count in step. Deleting is unlinking followed by freeing, and a line to be
 * kept elsewhere is just unlinked. splice_before_page works on two documents at once, joining the
 * chain in ed.doc into a parked one.
 */
#include "editor/line_list.h"

#include "editor/editor.h"
#include "editor/page_store.h"

namespace tevo {

// When a line above the cursor is unlinked, current_line_no is not adjusted; the caller has to
// renumber.
void unlink_line(Editor& ed, LineRecord* line) {
  DocumentState& doc = ed.doc;
  LineRecord* const next = line->next;
  LineRecord* const prev = line->prev;
  if (prev != nullptr) prev->next = next;
  if (next != nullptr) next->prev = prev;
  if (doc.first_line == line) doc.first_line = next;
  if (doc.last_line == line) doc.last_line = prev;
  const bool was_top = doc.top_line == line;
  if (was_top) doc.top_line = next != nullptr ? next : prev;
  if (doc.current_line == line) {
    // A dangling current line is never right: the cursor takes the neighbour.
    if (next != nullptr) {
      // The following line moves up into the removed line's number, so current_line_no stays
      // right.
      doc.current_line = next;
    } else {
      doc.current_line = prev;
      if (doc.current_line_no > 1) --doc.current_line_no;
      // If the removed line was also the top line, top_line has gone to the same predecessor and
      // the row still fits.
      if (!was_top && doc.cursor_row > 1) --doc.cursor_row;  // the line above, one row up
    }
  }
  line->next = line->prev = nullptr;
  --doc.line_count;
}

// The cursor fields are left alone, even when the list was empty or the new line lands above the
// cursor.
void link_line_before(Editor& ed, LineRecord* line, LineRecord* before) {
  DocumentState& doc = ed.doc;
  if (before == nullptr) {
    line->prev = doc.last_line;
    line->next = nullptr;
    if (doc.last_line != nullptr) doc.last_line->next = line;
    doc.last_line = line;
    if (doc.first_line == nullptr) doc.first_line = line;
  } else {
    line->next = before;
    line->prev = before->prev;
    if (before->prev != nullptr) before->prev->next = line;
    before->prev = line;
    if (doc.first_line == before) doc.first_line = line;
    // A line linked in front of the top line becomes the top line itself, so it is visible at
    // once.
    if (doc.top_line == before) doc.top_line = line;
  }
  ++doc.line_count;
}

void delete_line(Editor& ed, LineRecord* line) {
  if (line == nullptr) return;
  unlink_line(ed, line);
  free_line(ed, line);
  ed.doc.store_overflowed = false;
}

void delete_lines_from(Editor& ed, LineRecord* line) {
  while (line != nullptr) {
    // Saved first, since delete_line both clears the link and frees the record.
    LineRecord* const next = line->next;
    delete_line(ed, line);
    line = next;
  }
}

LineRecord* insert_line_before(Editor& ed, LineRecord* before) {
  if (before == nullptr) return append_line(ed);
  if (before->prev != nullptr) return insert_line_after(ed, before->prev);
  LineRecord* line = insert_line_after(ed, nullptr);
  if (line == nullptr) return nullptr;
  --ed.doc.line_count;  // counted again by the link
  // Linking here moves first_line, and top_line if it stood on the same line, to the new line.
  link_line_before(ed, line, before);
  return line;
}

LineRecord* line_at(const Editor& ed, long n) {
  LineRecord* line = ed.doc.first_line;
  for (long i = 1; line != nullptr && i < n; ++i) line = line->next;
  // For n below 1 the loop never runs and `line` is still the first line, so the range is checked
  // here.
  return n >= 1 ? line : nullptr;
}

// The parked document's line_count is not raised here; the caller finds the number to add in
// ed.doc.line_count. lines_per_page must not be zero.
bool splice_before_page(Editor& ed, DocumentState& parked, long t) {
  DocumentState& doc = ed.doc;
  if (doc.last_line != nullptr) delete_line(ed, doc.last_line);
  const long lines = ed.settings.lines_per_page;
  // With 22 lines per page, 50 loaded lines are padded to 66.
  while (doc.line_count % lines != 0) {
    if (append_line(ed) == nullptr) {
      // Nothing is spliced: the loaded lines go back to the store.
      delete_lines_from(ed, doc.first_line);
      doc.first_line = doc.last_line = doc.current_line = doc.top_line = nullptr;
      return false;
    }
  }
  if (doc.first_line == nullptr || doc.last_line == nullptr) return true;  // nothing was loaded
  const long n = (t - 1) * lines;
  LineRecord* after = nullptr;
  if (n > 0) {
    // Never past the parked document's last line: its empty end line stays last.
    after = parked.first_line;
    for (long i = 1;
         i < n && after != nullptr && after->next != nullptr && after->next != parked.last_line;
         ++i) {
      after = after->next;
    }
  }
  LineRecord* const chain_first = doc.first_line;
  LineRecord* const chain_last = doc.last_line;
  LineRecord* const follower = after != nullptr ? after->next : parked.first_line;
  chain_first->prev = after;
  chain_last->next = follower;
  if (after != nullptr) {
    after->next = chain_first;
  } else {
    parked.first_line = chain_first;
  }
  if (follower != nullptr) {
    follower->prev = chain_last;
  } else {
    parked.last_line = chain_last;
  }
  return true;
}

}  // namespace tevo
