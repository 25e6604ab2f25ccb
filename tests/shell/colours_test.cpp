#include "ui/colours.h"

#include <gtest/gtest.h>

#include "shell/settings.h"

namespace tevo {
namespace {

TEST(Colours, DefaultSlotsGiveTheScreenAttributes) {
  Settings s;
  const uint8_t expected[] = {0x81, 0xA1, 0xE1, 0xA5, 0xE1, 0xA1, 0xA5, 0xE1};
  for (int slot = 0; slot < 8; ++slot) {
    EXPECT_EQ(slot_attribute(s, slot), expected[slot]) << "slot " << slot;
  }
}

TEST(Colours, ValueXYGivesEffectAndColour) {
  struct Case {
    uint8_t value, attribute;
  } cases[] = {
      {0x00, 0x01},  // black, nothing else: still visible
      {0x02, 0x81},  // green
      {0x13, 0xC5},  // reverse yellow
      {0x24, 0x23},  // blink blue
      {0x30, 0x07},  // reverse and blink, black
      {0x35, 0x67},  // reverse and blink, magenta
      {0x41, 0x41},  // X above 3: no effect
      {0x09, 0xE1},  // Y of 7 or more is white
      {0xFF, 0xE1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(colour_attribute(c.value), c.attribute) << std::hex << int(c.value);
  }
}

TEST(Colours, SlotOutsideTheTenIsWhite) {
  Settings s;
  EXPECT_EQ(slot_attribute(s, -1), 0xE1);
  EXPECT_EQ(slot_attribute(s, 10), 0xE1);
}

}  // namespace
}  // namespace tevo
