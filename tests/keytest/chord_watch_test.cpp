#include "keytest/chord_watch.h"

#include <gtest/gtest.h>

#include "platform/braille_dots.h"

namespace tevo::keytest {
namespace {

using platform::kBrailleLayouts;

TEST(ChordWatch, ChordTakesEveryDotSeenUntilAllAreUp) {
  ChordWatch w;
  uint8_t g[16] = {};
  auto look = [&](uint8_t g3, uint8_t g4, uint8_t g10 = 0) {
    g[3] = g3, g[4] = g4, g[10] = g10;
    return w.look(g, kBrailleLayouts[0]);
  };
  EXPECT_EQ(look(0, 0), std::nullopt);
  EXPECT_EQ(look(0x80, 0), std::nullopt);     // D
  EXPECT_EQ(look(0x80, 0x01), std::nullopt);  // F while D is down
  EXPECT_EQ(look(0x40, 0), std::nullopt);     // S after both went up
  EXPECT_EQ(look(0, 0, 0x02), std::nullopt);  // NFER keeps it open
  EXPECT_EQ(look(0, 0), 0x07);                // dots 1-2-3
  g[3] = 0, g[10] = 0, g[4] = 0x01;
  EXPECT_EQ(w.look(g, kBrailleLayouts[3]), std::nullopt);
  g[4] = 0;
  EXPECT_EQ(w.look(g, kBrailleLayouts[3]), 0x08);  // the same F is dot 4 in layout 3
}

TEST(ChordWatch, EveryPatternHasItsBrailleAsciiCell) {
  EXPECT_EQ(braille_ascii_cell(0x07), 'L');
  EXPECT_EQ(braille_ascii_cell(0x3F), '=');
  for (uint8_t dots = 1; dots < 64; ++dots)
    EXPECT_EQ(platform::braille_ascii_dots(braille_ascii_cell(dots)), dots);
}

}  // namespace
}  // namespace tevo::keytest
