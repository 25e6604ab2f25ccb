#pragma once
#include "editor/document.h"

namespace tevo {

struct Editor;

// The one path by which a typed cell enters the document (chords, text input, short texts,
// macro replay).
void typed_cell(Editor& ed, BrailleCell cell);

}  // namespace tevo
