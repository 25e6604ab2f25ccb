#pragma once
#include <string>

#include "files/file_purposes.h"
#include "files/filer_tables.h"

namespace tevo {

struct Editor;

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

// The file selector over the listing in ed.filer.list: a grid of five columns walked with the
// cursor keys, each entry read out as the cursor lands on it. RETURN on a directory lists it,
// BS lists the parent, "\" the drive's root, TAB or D change drive; with marking enabled SPACE
// marks a file and "*" (or HOME CLR) toggles every mark; "1" to "6" and HELP give the catalog
// listing of a file. A directory with more entries than one screen is shown a screen at a
// time: ROLL UP shows the next, ROLL DOWN the previous. Answers whether a file was chosen (the
// path then names it); false when the user cancelled.
bool run_filer(Editor& ed, std::string& path, FilePurpose purpose);

// Draws the first screen of the listing again (the header in the purpose's colour), as the
// selector showed it, without reading a key.
void draw_filer_list(Editor& ed, FilePurpose purpose);

// "ファイルが見つかりません" in its three forms, then a wait for a key: nothing matched a wild
// card, or a drive holds no entries.
void report_no_file_found(Editor& ed);

}  // namespace tevo
