#pragma once

namespace tevo {

struct Editor;

// The print settings screen under the text rows; P or RETURN prints, ESC or f10 leaves.
void print_menu(Editor& ed);

}  // namespace tevo
