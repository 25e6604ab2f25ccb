#pragma once

namespace tevo {

struct Editor;

// The guide line under the text rows (the message line's row): the current line in the other
// form (kana under braille, braille under kana). With the guide off, on wide lines or on an
// empty line the message line is cleared instead.
void show_guide(Editor& ed);

// The dotted guide pattern behind the status line and the text rows, on the graphics plane.
void graphic_guide_draw(Editor& ed, bool on);

}  // namespace tevo
