/*
 * Keeps deleted cells as a stack in a fixed array: pushing and popping both work at
 * deleted_cell_count, and the oldest cell lies at index 0.
 */
#include "editor/deleted_cells.h"

#include <algorithm>

#include "editor/editor.h"

namespace tevo {

void push_deleted_cell(Editor& ed, uint8_t mark, BrailleCell cell) {
  EditState& edit = ed.edit;
  if (!edit.record_deleted_cells) return;
  if (edit.deleted_cell_count >= kDeletedCells) {
    // Entries 1 to kDeletedCells - 1 move down one place, freeing the last index for the new cell.
    std::copy(edit.deleted_cells.begin() + 1, edit.deleted_cells.begin() + kDeletedCells,
              edit.deleted_cells.begin());
    edit.deleted_cell_count = kDeletedCells - 1;
  }
  edit.deleted_cells[static_cast<size_t>(edit.deleted_cell_count++)] = DeletedCell{mark, cell};
}

bool pop_deleted_cell(Editor& ed, DeletedCell& out) {
  EditState& edit = ed.edit;
  if (edit.deleted_cell_count <= 0) return false;
  out = edit.deleted_cells[static_cast<size_t>(--edit.deleted_cell_count)];
  return true;
}

}  // namespace tevo
