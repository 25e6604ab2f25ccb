#pragma once
#include "files/filer_keys.h"

namespace tevo {

// The file selector's grid: five columns of 16 screen columns; entry i of a screen stands in
// grid row i / 5 and grid column i % 5.
inline constexpr int kFilerColumns = 5;
inline constexpr int kFilerColumnWidth = 16;

// Screen place (from 0) of entry i of the shown screen.
constexpr int filer_entry_row(int i) {
  return 1 + i / kFilerColumns;
}
constexpr int filer_entry_column(int i) {
  return 2 + kFilerColumnWidth * (i % kFilerColumns);
}

// The entry the cursor moves to from `index` among `count` entries (count > 0) for the four
// cursor actions; every move wraps around inside the grid. Other actions keep the index.
int filer_move(FilerAction action, int index, int count);

}  // namespace tevo
