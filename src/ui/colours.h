#pragma once
#include <cstdint>

namespace tevo {

struct Settings;

// The ten colour slots of the screen areas.
inline constexpr int kColourSlots = 10;
inline constexpr int kSlotText = 0;
inline constexpr int kSlotPageLine = 1;
inline constexpr int kSlotGuide = 2;
inline constexpr int kSlotStatus = 3;
inline constexpr int kSlotMessage = 4;
inline constexpr int kSlotBrailleField = 5;
inline constexpr int kSlotLabels = 6;
inline constexpr int kSlotLineNumbers = 7;

// The text attribute of a colour value XY (the byte X * 16 + Y): always visible; X 1 reverse,
// 2 blink, 3 both, other values neither; Y 0..6 black, red, green, yellow, blue, magenta, cyan,
// 7 or more white.
uint8_t colour_attribute(uint8_t value);

// The attribute of colour slot 0..9 (white for a slot outside them).
uint8_t slot_attribute(const Settings& settings, int slot);

}  // namespace tevo
