#pragma once
#include <string>

namespace tevo {

struct Editor;

// The file selector over the listing in ed.filer.list: a grid of five columns walked with the
// cursor keys, each entry read out as the cursor lands on it. RETURN on a directory lists it,
// BS lists the parent, "\" the drive's root, TAB or D change drive; with marking enabled SPACE
// marks a file and "*" (or HOME CLR) toggles every mark; "1" to "6" and HELP give the catalog
// listing of a file. A directory with more entries than one screen is shown a screen at a
// time: ROLL UP shows the next, ROLL DOWN the previous. Answers 1 when a file was chosen (the
// path names it), 0 when the user cancelled.
int run_filer(Editor& ed, std::string& path, int purpose);

// Draws the first screen of the listing again (the header in the purpose's colour), as the
// selector showed it, without reading a key.
void draw_filer_list(Editor& ed, int purpose);

}  // namespace tevo
