#pragma once
#include <string>

namespace tevo {

struct Editor;

// Row 1: the status line, or the tab ruler while tab_ruler_shown is set.
void show_status(Editor& ed);
// The tab ruler on row 1 (also shown for a moment when a tab stop changes).
void show_tab_ruler(Editor& ed);
// The 80 columns of the status line (CP932).
std::string status_text(const Editor& ed);

}  // namespace tevo
