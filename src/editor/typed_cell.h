#pragma once
#include "editor/document.h"

namespace tevo {

struct Editor;

// The one path by which a typed cell enters the document (chords, text input, short texts,
// macro replay).
void typed_cell(Editor& ed, BrailleCell cell);

// Stores one cell at the cursor of the current line (inserted or overwritten as insert_mode
// says, the line padded with blanks up to the cursor) and moves the cursor on. A blank, or any
// cell on a page-number line, typed beyond the last column stores nothing and moves the cursor
// to the start of the next line. Answers whether the cell was stored.
bool put_cell(Editor& ed, BrailleCell cell);

}  // namespace tevo
