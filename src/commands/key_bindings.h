#pragma once
#include <array>
#include <cstdint>

namespace tevo {

struct Editor;

// A key code (modifier or prefix << 8 | character) bound to a command number.
struct KeyBinding {
  int16_t command;
  uint16_t key;
};

inline constexpr int kBindingCount = 224;
extern const std::array<KeyBinding, kBindingCount> key_bindings;

// The command bound to `key`, or -1. In the mirrored braille display (cells shown, reversed
// view off) the left/right pairs are exchanged so that keys move the way the screen is drawn.
int LookupCommand(const Editor& ed, uint16_t key);

}  // namespace tevo
