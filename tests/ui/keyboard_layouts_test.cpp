#include <gtest/gtest.h>

#include <set>

#include "editor/dot_mask_table.h"
#include "platform/cp932.h"
#include "ui/keyboard_layouts.h"

namespace tevo {
namespace {

// Dots 1..6 as bits 0..5 of a pattern, as bits 5..0 of a dot mask.
uint8_t mask_of_pattern(int pattern) {
  uint8_t mask = 0;
  for (int dot = 0; dot < 6; ++dot) {
    if (pattern & (1 << dot)) mask |= static_cast<uint8_t>(0x20 >> dot);
  }
  return mask;
}

TEST(KeyboardLayouts, EveryPatternTypesTheCellWithThoseDots) {
  std::set<uint8_t> cells;
  for (int pattern = 1; pattern < 64; ++pattern) {
    const uint8_t c = cell_for_dots[static_cast<size_t>(pattern)];
    EXPECT_EQ(cell_dots(c), mask_of_pattern(pattern)) << "pattern " << pattern;
    cells.insert(c);
  }
  EXPECT_EQ(cells.size(), 63u);
  EXPECT_EQ(cells.count(' '), 0u) << "the blank cell is SPACE, not a chord";
}

TEST(KeyboardLayouts, HandsSwapAndNamesFit) {
  auto swapped = [](const KeyboardLayout& l) {
    const auto& k = l.dot_keys;
    return std::array<DotKey, 6>{k[3], k[4], k[5], k[0], k[1], k[2]};
  };
  EXPECT_EQ(keyboard_layouts[3].dot_keys, swapped(keyboard_layouts[0]));
  EXPECT_EQ(keyboard_layouts[1].dot_keys, swapped(keyboard_layouts[4]));
  for (const KeyboardLayout& l : keyboard_layouts) {
    EXPECT_LE(sj(l.display_name).size(), 15u) << l.display_name;
    EXPECT_LE(sj(l.spoken_name).size(), 10u) << l.spoken_name;
    EXPECT_EQ(std::set<DotKey>(l.dot_keys.begin(), l.dot_keys.end()).size(), 6u)
        << "a key writes two dots in " << l.display_name;
  }
}

}  // namespace
}  // namespace tevo
