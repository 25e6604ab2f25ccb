#pragma once
#include "editor/document.h"

namespace tevo {

struct Editor;

// Page-number lines keep their places while lines come and go.

// Exchanges the texts of two lines (their cell slots; nothing is copied).
void exchange_line_texts(LineRecord* a, LineRecord* b);
// After a line was inserted (or deleted) before `start`, whose number is start_no: every line
// from there on that stands at a page-number line's place takes the page-number line's text
// back from the line after it (or before it, after a deletion).
void shift_page_lines(Editor& ed, LineRecord* start, long start_no, bool inserted);
// Keeps the empty end line off a page-number line's place: after an insertion a line is
// appended, after a deletion the last line is deleted. Answers 1 when it acted, 0 when not,
// -1 when the line could not be appended.
int page_end_upkeep(Editor& ed, bool inserted);
// Lines that inserting one line takes: the line, and the end line that page_end_upkeep adds
// when the insertion would put the end line at a page-number line's place.
long lines_for_insertion(const Editor& ed);
// The remembered line follows an insertion or deletion at or before it (at the current line).
void adjust_remembered_line(Editor& ed, bool inserted);

}  // namespace tevo
