#pragma once
#include <array>

#include "platform/text_screen.h"

namespace tevo {

// A copy of the screen rows taken by save_screen for restore_screen.
struct SavedScreen {
  platform::TextScreen::Rows rows{};
  int first = 0;  // screen rows (from 0) held
  int last = -1;
};

// State of the editing screen: what was last set up, what is shown, redraw requests.
struct ScreenState {
  // While false (batch operations such as replace), text rows are neither drawn nor cleared.
  bool display_enabled = true;
  // The text_rows value the text mode was last set for (0: not set yet).
  int mode_text_rows = 0;
  // Row 1 shows the tab ruler instead of the status.
  bool tab_ruler_shown = false;
  // The label set on the label row (-1: none drawn yet).
  int label_set = -1;
};

}  // namespace tevo
