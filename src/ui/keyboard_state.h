#pragma once
#include <array>
#include <cstdint>

#include "platform/braille_layouts.h"
#include "ui/keyboard_cells.h"

namespace tevo {

// State of the braille keyboard reader: dot keys, remembered modifier and CTRL key.
struct KeyboardState {
  std::array<DotKey, 6> dot_keys = platform::kBrailleLayouts[0].dot_keys;
  uint8_t last_modifier = 0;    // the label row shows the set of this shift state
  uint8_t last_ctrl_sense = 0;  // the CTRL key found in the matrix last time, 0 for none
};

}  // namespace tevo
