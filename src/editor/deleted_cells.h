#pragma once
#include <cstdint>

#include "editor/document.h"
#include "editor/edit_state.h"

namespace tevo {

struct Editor;

// The deleted-character memory: the newest 256 deleted cells.

// Records a cell (unless recording is off); a full memory drops its oldest entry first.
void push_deleted_cell(Editor& ed, uint8_t mark, BrailleCell cell);
// Takes the newest entry; false when the memory is empty.
bool pop_deleted_cell(Editor& ed, DeletedCell& out);

}  // namespace tevo
