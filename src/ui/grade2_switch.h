#pragma once

namespace tevo {

struct Editor;

// Steps English grade 2 (off, passages, whole English lines, off) with the view and spacing it
// brings or puts back, redraws the screen and says the new state. The grade-2 command and the
// kana display menu both switch it here.
void switch_grade2(Editor& ed);

}  // namespace tevo
