#pragma once
#include <string>
#include <string_view>

#include "reference/listing.h"

namespace tevo {

struct Editor;

// The braille search string looked for in braille data files, each hit listed with its page
// and line, as the current view shows the line: on the screen, into the numbered results file
// (MEMO00.TXT, MEMO01.TXT, ...) or on the ink printer. Files are asked for one after another
// until ESC; marked files of the selector are searched in list order.
void file_search(Editor& ed, OutputMode mode);

// A line of cells as the current view shows it as text: the back-translation (views 1 to 5,
// each line read on its own), the Braille ASCII, the katakana signs or the glyphs.
std::string view_text(Editor& ed, std::string_view cells);

}  // namespace tevo
