#include "ui/colours.h"

#include <array>

#include "platform/text_screen.h"
#include "shell/settings.h"

namespace tevo {
namespace {

// Y: black, red, green, yellow, blue, magenta, cyan, white.
constexpr std::array<uint8_t, 8> kColourBits = {0x00, 0x40, 0x80, 0xC0, 0x20, 0x60, 0xA0, 0xE0};
// X: nothing, reverse, blink, reverse and blink.
constexpr std::array<uint8_t, 4> kEffectBits = {0x00, platform::attr::reverse,
                                                platform::attr::blink,
                                                platform::attr::reverse | platform::attr::blink};

}  // namespace

uint8_t colour_attribute(uint8_t value) {
  int x = value >> 4;
  int y = value & 0x0F;
  uint8_t attribute = platform::attr::visible | kColourBits[y < 7 ? y : 7];
  if (x < 4) attribute |= kEffectBits[x];
  return attribute;
}

uint8_t slot_attribute(const Settings& settings, int slot) {
  if (slot < 0 || slot >= kColourSlots) return platform::attr::white;
  return colour_attribute(settings.colour_settings[slot]);
}

}  // namespace tevo
