#pragma once

namespace tevo {

// State of the braille keyboard reader: dot keys, remembered modifier and CTRL key.
struct KeyboardState {};

}  // namespace tevo
