/*
 * Moves the editor's hold on a document into one context slot and back, so that its fields can
 * serve another document meanwhile. Only pointers to the lines are kept, so the lines must stay
 * alive until the restore. A second stash before that would overwrite the first.
 */
#include "files/document_context.h"

#include "editor/editor.h"

namespace tevo {

void stash_document(Editor& ed) {
  const DocumentState& d = ed.doc;
  const Settings& s = ed.settings;
  DocumentContext& c = ed.files.contexts[0];
  c.file_name = d.document_name;
  c.first_line = d.first_line;
  c.screen_top_line = d.top_line;
  c.cursor_line = d.current_line;
  c.end_line = d.last_line;
  c.state = d.document_is_new ? 1 : 0;
  c.modified = d.document_modified;
  c.converted = d.lines_converted;
  c.cursor_line_number = d.current_line_no;
  c.cursor_column = d.cursor_column;
  c.cursor_row = d.cursor_row;
  c.lines_per_page = s.lines_per_page;
  c.cells_per_line = s.cells_per_line;
  c.line_count = d.line_count;
  // load_plain_book subtracts this count from the room it has for a book.
  ed.store.parked_lines = d.line_count;
}

void restore_document(Editor& ed) {
  DocumentState& d = ed.doc;
  Settings& s = ed.settings;
  DocumentContext& c = ed.files.contexts[0];
  d.document_name = c.file_name;
  d.first_line = c.first_line;
  d.top_line = c.screen_top_line;
  d.current_line = c.cursor_line;
  d.last_line = c.end_line;
  d.document_is_new = c.state == 1;
  d.document_modified = c.modified;
  d.lines_converted = c.converted;
  d.current_line_no = c.cursor_line_number;
  d.cursor_column = c.cursor_column;
  d.cursor_row = c.cursor_row;
  s.lines_per_page = c.lines_per_page;
  s.cells_per_line = c.cells_per_line;
  d.line_count = c.line_count;
  // Neither of the values a stash writes, 0 or 1, so the slot reads as free.
  c.state = -1;
  ed.store.parked_lines = 0;
}

}  // namespace tevo
