#pragma once

namespace tevo {

struct Editor;

// The kana display menu: chooses kana_mode (1 to 4 or f1 to f4), switches the voiced-mark
// display (5 or f5) or the grade-2 mode (f6); ESC leaves, + repeats the announcement. The
// caller applies kana_mode to the view.
void kana_view_menu(Editor& ed);

}  // namespace tevo
