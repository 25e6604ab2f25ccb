#pragma once
#include <array>
#include <cstdint>

#include "platform/braille_layouts.h"

namespace tevo {

// A dot key: (matrix group << 8) | the key's bit in that group. The six layouts that say which
// key writes which dot are the platform's (platform::kBrailleLayouts, by keyboard_type).
using DotKey = uint16_t;

// State of the braille keyboard reader: dot keys, remembered modifier and CTRL key.
struct KeyboardState {
  std::array<DotKey, 6> dot_keys = platform::kBrailleLayouts[0].dot_keys;
  uint8_t last_modifier = 0;    // the label row shows the set of this shift state
  uint8_t last_ctrl_sense = 0;  // the CTRL key found in the matrix last time, 0 for none
};

}  // namespace tevo
