#pragma once
#include "platform/text_screen.h"

namespace tevo {

struct Editor;

// What the screen of a reference tool (help, dictionary, file search) puts back on leaving.
struct KeptScreen {
  platform::TextScreen::Rows rows{};
  int text_rows = 22;
};

// Enters the full screen of a reference tool: the whole screen is kept and the text mode is
// the 22-row one for as long as it lasts.
void enter_reference_screen(Editor& ed, KeptScreen& kept);
// Puts the text rows and the screen back, with the plain function-key labels.
void leave_reference_screen(Editor& ed, const KeptScreen& kept);

}  // namespace tevo
