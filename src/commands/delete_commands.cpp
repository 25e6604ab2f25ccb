/*
 * Deletes cells, words and lines at the cursor and brings deleted cells back. Removed cells go one
 * by one into a buffer with a mark for the side they were taken from, and DeletedRestore takes the
 * newest out and types it again. DeleteLeft is a cursor step followed by DeleteChar, and
 * DeleteWord repeats both, so their effects on mark, buffer and reflow are shared. The handlers
 * that change text first check editing_refused.
 */
#include <cstring>

#include "commands/handlers.h"
#include "editor/cursor_moves.h"
#include "editor/deleted_cells.h"
#include "editor/editor.h"
#include "editor/feedback.h"
#include "editor/line_text.h"
#include "editor/page_operations.h"
#include "editor/redraw_seams.h"
#include "editor/typed_cell.h"
#include "editor/word_wrap.h"
#include "platform/cp932.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

// Text may not be changed while ink_only_view is on. DeletedClear does without this check because
// it touches only the buffer.
bool editing_refused(const Editor& ed) {
  return ed.settings.ink_only_view != 0;
}

// Zero and the blank cell both end a word, which is what stops the loops of DeleteWord.
bool word_cell(BrailleCell c) {
  return c != 0 && c != kBlankCell;
}

// The mark the next recorded cell gets (set by DeleteLeft), used once.
uint8_t take_mark(Editor& ed) {
  // Reading resets the mark to 0, so a following forward delete does not inherit the 1 of a
  // DeleteLeft.
  const uint8_t mark = ed.edit.next_cell_mark;
  ed.edit.next_cell_mark = 0;
  return mark;
}

void reflow_or_redraw(Editor& ed) {
  if (ed.doc.current_line != ed.doc.last_line) {
    reflow_after_delete(ed);
  } else {
    redraw_current_line(ed);
  }
}

// Holds the feedback of the inner commands while a command is made of them.
struct Quiet {
  // The earlier value is kept and put back, so a command made of others can itself run inside a
  // quiet one.
  explicit Quiet(Editor& e) : ed(e), was(e.edit.quiet) { ed.edit.quiet = true; }
  ~Quiet() { ed.edit.quiet = was; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;
  Editor& ed;
  bool was;
};

// Deletes the current line; a page-number line is refused.
void delete_line_or_refuse(Editor& ed, bool to_memory) {
  if (delete_current_line(ed, to_memory) != LineDeletion::page_line) return;
  refuse(ed, {.spoken = sj("ﾍﾟｰｼﾞ'ｷﾞｮｰ ｻ'ｸｼﾞｮ ﾃﾞｷﾏｾ*ﾝ"),
              .plain = sj("ﾍﾟｰｼﾞｷﾞｮｰ ｻｸｼﾞｮ ﾌｶ"),
              .display = sj("頁行は削除できません")});
}

}  // namespace

void DeleteChar(Editor& ed) {
  if (editing_refused(ed)) return;
  DocumentState& doc = ed.doc;
  char* const text = doc.current_line->text;
  const int len = trimmed_length(text);
  if (len == 0 && doc.cursor_column == 1) {
    // No cell is recorded here, but the mark is still used up so that it cannot reach a later
    // deletion.
    take_mark(ed);
    delete_line_or_refuse(ed, false);
  } else if (doc.cursor_column > len) {
    // Beyond the text the cursor is drawn back to just after it and a blank is recorded: with 5
    // cells and the cursor in column 9 it goes to column 6.
    doc.cursor_column = len + 1;
    push_deleted_cell(ed, take_mark(ed), kBlankCell);
  } else {
    const int at = doc.cursor_column - 1;
    push_deleted_cell(ed, take_mark(ed), static_cast<BrailleCell>(text[at]));
    // The count takes in the byte just after the text: for length 5 and index 2, bytes 3 to 5 move
    // to 2 to 4.
    std::memmove(text + at, text + at + 1, static_cast<size_t>(len - at));
    store_trimmed(ed, text);
  }
  doc.document_modified = true;
  beep_if_asked(ed);
  if (ed.settings.speech_on() && ed.settings.typed_feedback_beep) {
    if (!ed.edit.quiet) beep_once(ed);
  } else {
    send_message(ed, {.spoken = sj("ｻ'ｸｼﾞｮ"), .quiet_inside = true});
  }
  reflow_or_redraw(ed);
}

void DeleteLeft(Editor& ed) {
  if (editing_refused(ed)) return;
  DocumentState& doc = ed.doc;
  if (doc.cursor_column == 1) {
    if (doc.current_line == doc.first_line) return;
    if (ed.settings.page_lines_on && is_page_line(ed, doc.current_line_no)) return;
  }
  beep_if_asked(ed);
  ed.edit.next_cell_mark = 1;
  if (doc.cursor_column == 1) {
    if (trimmed_length(doc.current_line->text) > 0) {
      // At the start of a line with text, the step left goes to the line above, and what
      // DeleteChar removes there counts as a forward deletion, so the mark is 0.
      ed.edit.next_cell_mark = 0;
    } else {
      delete_line_or_refuse(ed, false);
    }
  }
  CursorLeft(ed);
  DeleteChar(ed);
}

void DeleteWord(Editor& ed) {
  if (editing_refused(ed)) return;
  DocumentState& doc = ed.doc;
  // The cursor must stand on a word. In "ab cd ef" with the cursor on d, c goes to the left, d
  // forward, then the one blank after it, leaving "ab ef".
  if (!word_cell(cell_at_column(doc.current_line, doc.cursor_column))) return;
  {
    Quiet quiet(ed);
    while (word_cell(cell_before_cursor(ed))) DeleteLeft(ed);
    while (word_cell(cell_at_column(doc.current_line, doc.cursor_column))) DeleteChar(ed);
    // The length check keeps DeleteChar from being called past the text, where it would record a
    // blank and reflow.
    if (doc.cursor_column <= trimmed_length(doc.current_line->text) &&
        cell_at_column(doc.current_line, doc.cursor_column) == kBlankCell) {
      DeleteChar(ed);
    }
  }
  send_message(ed, {.spoken = sj("ﾀﾝｺﾞｻ'ｸｼﾞｮ"), .beep = Beep::once_if_asked, .quiet_inside = true});
}

void DeleteToLineStart(Editor& ed) {
  if (editing_refused(ed)) return;
  DocumentState& doc = ed.doc;
  char* const text = doc.current_line->text;
  const int len = trimmed_length(text);
  const int n = doc.cursor_column - 1;
  if (n > len) {
    // Two or more columns past the text: the whole line goes, into the line memory.
    DeleteLine(ed);
    return;
  }
  // Cells are recorded from right to left, so the leftmost comes back first. Mark 1 leaves the
  // cursor after each restored cell, and the next one follows it in the original order.
  for (int i = n - 1; i >= 0; --i) push_deleted_cell(ed, 1, static_cast<BrailleCell>(text[i]));
  std::memmove(text, text + n, static_cast<size_t>(len - n) + 1);
  store_trimmed(ed, text);
  reflow_after_delete(ed);
  doc.cursor_column = 1;
  doc.document_modified = true;
  send_message(ed, {.spoken = sj("ﾋﾀﾞﾘｻ'ｸｼﾞｮ"), .beep = Beep::once_if_asked, .quiet_inside = true});
}

void DeleteToLineEnd(Editor& ed) {
  if (editing_refused(ed)) return;
  DocumentState& doc = ed.doc;
  char* const text = doc.current_line->text;
  const int len = trimmed_length(text);
  const int at = doc.cursor_column - 1;
  // Cells are recorded from left to right with mark 0: the rightmost comes back first and the
  // cursor steps back, so each earlier cell is typed before it.
  for (int i = at; i < len; ++i) push_deleted_cell(ed, 0, static_cast<BrailleCell>(text[i]));
  if (len < ed.settings.cells_per_line) push_deleted_cell(ed, 0, kBlankCell);
  if (at < len) {
    end_text_at(ed, text, at);
    store_trimmed(ed, text);
  }
  reflow_after_delete(ed);
  doc.document_modified = true;
  send_message(ed, {.spoken = sj("ﾐｷﾞｻ'ｸｼﾞｮ"), .beep = Beep::once_if_asked, .quiet_inside = true});
}

void DeleteLine(Editor& ed) {
  if (editing_refused(ed)) return;
  beep_once(ed);
  delete_line_or_refuse(ed, true);
  ed.doc.cursor_column = 1;
  send_message(ed, {.spoken = sj("ｷﾞｮｰｻ'ｸｼﾞｮ"), .beep = Beep::once_if_asked, .quiet_inside = true});
}

// Each call brings back one cell, the last one recorded.
void DeletedRestore(Editor& ed) {
  if (editing_refused(ed) || ed.edit.deleted_cell_count == 0) return;
  if (ed.doc.store_overflowed) return;  // the cell could not be typed: keep it
  DeletedCell entry;
  pop_deleted_cell(ed, entry);
  typed_cell(ed, entry.cell);
  // A cell deleted forward stood under the cursor, so the cursor returns onto it; one deleted to
  // the left stays behind the cursor.
  if (entry.mark != 1) CursorLeft(ed);
  ed.edit.next_cell_mark = 0;
  send_message(ed, {.spoken = sj("ﾓ'ｼﾞﾌｯｶﾂ"), .beep = Beep::once_if_asked, .quiet_inside = true});
  ed.doc.document_modified = true;
}

void DeletedClear(Editor& ed) {
  if (ed.edit.deleted_cell_count == 0) return;
  if (ask_question(ed,
                   {.spoken = sj("ﾓ'ｼﾞ ｷｵｸﾊﾞ'ｯﾌｧｦ ｸﾘｱｰ ｼﾏ*ｽｶ? YN"),
                    .plain = sj("ﾓｼﾞ ﾊﾞｯﾌｧｦ ｸﾘｱｰ? YN"),
                    .display = sj("削除文字記憶バッファをクリアしますか ?"),
                    .quiet_inside = true},
                   QuestionMode::yes_no) == Answer::yes) {
    // Setting the count to zero is enough to empty the buffer, and only the answer yes does it.
    ed.edit.deleted_cell_count = 0;
  }
}

}  // namespace tevo
