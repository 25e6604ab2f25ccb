/*
 * Moves the cursor by words, taking runs of non-blank cells as words. Both moves work on a local
 * column, store it in the document, and then ask for the word there to be read, so the reading
 * sees the new position.
 */
#include "commands/handlers.h"
#include "editor/cursor_moves.h"
#include "editor/editor.h"
#include "editor/feedback.h"
#include "editor/line_text.h"
#include "speech/speech.h"
#include "ui/messages.h"

namespace tevo {
namespace {

inline constexpr size_t kWordFlushAbove = 25;  // queued speech bytes a word read discards

// A blank here is a blank cell, the end of the text or the area after it.
bool blank_at(const Editor& ed, int column) {
  return cell_at_column(ed.doc.current_line, column) == kBlankCell;
}

void speak_word_here(Editor& ed) {
  if (ed.settings.speech_device == 0) return;
  if (ed.settings.read_skip && speech_queued_bytes(ed) > kWordFlushAbove) speech_flush(ed);
  ReadWord(ed);
}

}  // namespace

void WordRight(Editor& ed) {
  DocumentState& doc = ed.doc;
  const int cells = ed.settings.cells_per_line;
  int column = doc.cursor_column;
  while (column <= cells && !blank_at(ed, column)) ++column;
  while (column <= cells && blank_at(ed, column)) ++column;
  // No further word starts on this line: the cursor goes to column 1 of the next line, even if
  // that cell is blank.
  if (column > cells) {
    doc.cursor_column = 1;
    CursorDown(ed);
    beep_once(ed);
    announce_move_now(ed);
  } else {
    doc.cursor_column = column;
  }
  speak_word_here(ed);
}

void WordLeft(Editor& ed) {
  DocumentState& doc = ed.doc;
  int column = doc.cursor_column - 1;
  // From column 1 or 2 of the first line there is no earlier word to look for.
  if (column <= 1 && doc.current_line == doc.first_line) {
    doc.cursor_column = 1;
    beep_twice(ed);
    return;
  }
  const LineRecord* const was = doc.current_line;
  if (column <= 0) {
    CursorUp(ed);
    beep_once(ed);
    column = ed.settings.cells_per_line;
  }
  while (column >= 1 && blank_at(ed, column)) --column;
  // The second loop stops one cell before the word, hence the step back: with "ab  cd" and the
  // cursor on c, column runs from 4 to 2 over the blanks, then to 0, and ends at 1.
  if (column < 1) {
    column = 1;
  } else {
    while (column >= 1 && !blank_at(ed, column)) --column;
    ++column;
  }
  doc.cursor_column = column;
  if (doc.current_line != was) announce_move_now(ed);
  speak_word_here(ed);
}

}  // namespace tevo
