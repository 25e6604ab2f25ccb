/*
 * Computes cursor moves within one screen of the grid, wrapping at its edges even when the last
 * row is incomplete.
 */
#include "files/filer_grid.h"

namespace tevo {

int filer_move(FilerAction action, int index, int count) {
  if (count <= 0) return 0;
  const int column = index % kFilerColumns;
  const int last_row = (count - 1) / kFilerColumns;
  switch (action) {
    case FilerAction::right:
      return index + 1 < count ? index + 1 : 0;
    case FilerAction::left:
      return index > 0 ? index - 1 : count - 1;
    case FilerAction::down:
      return index + kFilerColumns < count ? index + kFilerColumns : column;
    case FilerAction::up: {
      if (index >= kFilerColumns) return index - kFilerColumns;
      // With 12 entries, up from 3 aims at 13, which does not exist, so it lands one row higher on
      // 8.
      const int bottom = last_row * kFilerColumns + column;
      if (bottom < count) return bottom;
      return last_row > 0 ? bottom - kFilerColumns : index;
    }
    default:
      return index;
  }
}

}  // namespace tevo
