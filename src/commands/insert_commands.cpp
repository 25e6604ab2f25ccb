/*
 * Handles the insert mode switch and the commands that add or break lines. InsertLine and
 * DuplicateLine share one order: check for room, link in the new record, correct the line numbers
 * and page-number lines that follow, run page_end_upkeep, then redraw from the cursor's row and
 * mark the document modified. Commands that reshape existing text do nothing in the ink-only view.
 */
#include <cstring>

#include "commands/handlers.h"
#include "editor/cursor_moves.h"
#include "editor/editor.h"
#include "editor/feedback.h"
#include "editor/line_list.h"
#include "editor/line_text.h"
#include "editor/page_lines.h"
#include "editor/page_store.h"
#include "editor/redraw_seams.h"
#include "editor/word_wrap.h"
#include "platform/cp932.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

// The setting is tested first, so with page lines off no line counts as a page-number line.
bool on_page_line(const Editor& ed) {
  return ed.settings.page_lines_on && is_page_line(ed, ed.doc.current_line_no);
}

}  // namespace

void InsertToggle(Editor& ed) {
  ed.settings.insert_mode = !ed.settings.insert_mode;
  if (ed.settings.insert_mode) {
    send_message(ed, {.spoken = sj("ｿｰﾆｭｰ"), .beep = Beep::once_if_asked, .quiet_inside = true});
  } else {
    send_message(ed, {.spoken = sj("ｳﾜｶﾞｷ"), .beep = Beep::twice_if_asked, .quiet_inside = true});
  }
}

// Moves to the start of the next line, adding lines only at the end of the document. On an empty
// last line one is appended first so that there is a line to move to; if that fails, the cursor
// stays where it was.
void NewLine(Editor& ed) {
  DocumentState& doc = ed.doc;
  if (doc.current_line == doc.last_line && trimmed_length(doc.current_line->text) == 0) {
    if (!room_for_lines(ed, lines_for_insertion(ed)) || append_line(ed) == nullptr) return;
    doc.document_modified = true;
  }
  if (ed.settings.page_lines_on && doc.current_line->next == doc.last_line &&
      doc.current_line->next != nullptr && is_page_line(ed, doc.current_line_no + 1)) {
    if (append_line(ed) == nullptr) return;
  }
  doc.cursor_column = 1;
  CursorDown(ed);
}

void SplitLine(Editor& ed) {
  if (ed.settings.ink_only_view) return;
  DocumentState& doc = ed.doc;
  send_message(ed,
               {.spoken = sj("ｷﾞｮｰ ﾌﾞ'ﾝｶﾂ"), .beep = Beep::once_if_asked, .quiet_inside = true});
  // Columns count from 1, so with 10 cells of text column 10 can still be split, while at column
  // 11 nothing lies to the right. The message above is sent even when this test ends the command.
  if (on_page_line(ed) || doc.cursor_column > trimmed_length(doc.current_line->text)) return;
  // The request travels in the document state, so it has to be set before wrap_line is called.
  doc.split_request = true;
  const WrapResult wrap = wrap_line(ed);
  wrap_cue(ed, wrap);
  if (wrap == WrapResult::wrapped || wrap == WrapResult::wrapped_and_reflowed)
    doc.document_modified = true;
  redraw_current_line(ed);
}

void InsertLine(Editor& ed) {
  if (ed.settings.ink_only_view) return;
  DocumentState& doc = ed.doc;
  LineRecord* const current = doc.current_line;
  // Nothing is inserted above the first line of the document.
  if (current == doc.first_line) return;
  if (!room_for_lines(ed, lines_for_insertion(ed))) return;
  if (current == doc.last_line) {
    // The end line is empty: a line after it does the same, and the cursor stays.
    if (append_line(ed) == nullptr) return;
  } else {
    LineRecord* line = insert_line_before(ed, current);
    if (line == nullptr) return;
    // The new line takes over the current line's number and screen row, and the old line moves
    // down by one. If the old line was at the top of the screen, top_line must follow, or the new
    // line would sit above the visible part.
    doc.current_line = line;
    if (doc.top_line == current) doc.top_line = line;
    adjust_remembered_line(ed, true);
    shift_page_lines(ed, doc.current_line, doc.current_line_no, true);
  }
  page_end_upkeep(ed, true);
  beep_if_asked(ed);
  doc.cursor_column = 1;
  send_message(ed, {.spoken = sj("ｿｰﾆｭｰ"), .quiet_inside = true});
  redraw_rows_from(ed, doc.cursor_row);
  doc.document_modified = true;
}

void DuplicateLine(Editor& ed) {
  if (ed.settings.ink_only_view) return;
  DocumentState& doc = ed.doc;
  LineRecord* const current = doc.current_line;
  if (!room_for_lines(ed, lines_for_insertion(ed))) return;
  LineRecord* const copy = insert_line_after(ed, current);
  if (copy == nullptr) return;
  if (doc.saved_position.line_no > doc.current_line_no) ++doc.saved_position.line_no;
  // The copy is made before the page-number lines move, so a page-number line after a page's
  // last line keeps its text and the copy follows it.
  std::memcpy(copy->text, current->text, static_cast<size_t>(ed.settings.cells_per_line) + 2);
  shift_page_lines(ed, copy, doc.current_line_no + 1, true);
  if (page_end_upkeep(ed, true) < 0) return;
  send_message(ed, {.spoken = sj("ｷﾞｮｰﾌｸ'ｼｬ"), .beep = Beep::once_if_asked, .quiet_inside = true});
  // Keeps an empty line at the end of the document: duplicating a last line that holds text would
  // otherwise leave the copy as the end line.
  if (trimmed_length(doc.last_line->text) > 0 && append_line(ed) == nullptr) return;
  redraw_rows_from(ed, doc.cursor_row);
  doc.document_modified = true;
}

}  // namespace tevo
