/*
 * Checks the tables behind braille chord typing: which cell a set of dots gives, and which keys
 * write the dots in each layout. Dot patterns are turned into dot masks and compared with the cell
 * table; matrix positions are turned into key legends, so the expected layouts can be written as
 * key names. The layouts are then compared with each other and their names measured.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "editor/dot_mask_table.h"
#include "platform/braille_layouts.h"
#include "platform/cp932.h"
#include "platform/pc98_keys.h"
#include "ui/keyboard_cells.h"
#include "ui/keyboard_state.h"

namespace tevo {
namespace {

using platform::BrailleLayout;
using platform::kBrailleLayouts;

// Dots 1..6 as bits 0..5 of a pattern, as bits 5..0 of a dot mask.
uint8_t mask_of_pattern(int pattern) {
  uint8_t mask = 0;
  for (int dot = 0; dot < 6; ++dot) {
    // Dot 1 is the highest bit of the mask: pattern 5 (dots 1 and 3) gives 0x20 | 0x08 = 0x28.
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
  // The set drops duplicates, so 63 means that no two patterns share a cell.
  EXPECT_EQ(cells.size(), 63u);
  EXPECT_EQ(cells.count(' '), 0u) << "the blank cell is SPACE, not a chord";
}

// The legend of the key at a matrix position (group << 8 | bit).
std::string_view legend_at(uint16_t position) {
  // The lowest set bit counts: position 0x0104 stops at bit 2 and gives key 1 * 8 + 2 = 10.
  int bit = 0;
  while (bit < 8 && !((position & 0xFF) & (1 << bit))) ++bit;
  return platform::pc98_key(static_cast<uint8_t>((position >> 8) * 8 + bit)).name;
}

TEST(KeyboardLayouts, DotKeysAreTheKeysOfEachLayoutWithTheirNames) {
  const struct {
    std::array<std::string_view, 6> keys;  // dots 1..6
    std::string_view display, spoken;
    char chooser;
  } expected[] = {
      {{"F", "D", "S", "J", "K", "L"}, "パーキンス方式", "ﾊﾟｰｷﾝｽ F", 'F'},
      {{"O", "K", "M", "E", "F", "V"}, "カニタイプ方式", "ｶﾆ O", 'O'},
      {{"ten 4", "ten 1", "ten 0", "ten 5", "ten 6", "ten +"}, "テンキー方式２", "ﾃﾝｷｰ 4", '4'},
      {{"J", "K", "L", "F", "D", "S"}, "パーキンス方式", "ﾊﾟｰｷﾝｽ J", 'J'},
      {{"E", "F", "V", "O", "K", "M"}, "カニタイプ方式", "ｶﾆ E", 'E'},
      {{"ten 1", "ten 2", "ten 3", "ten 4", "ten 5", "ten 6"}, "テンキー方式１", "ﾃﾝｷｰ 1", '1'},
  };
  // Rows of the expected table go by layout number, so a layout added or moved needs its row
  // changed too.
  for (size_t type = 0; type < kBrailleLayouts.size(); ++type) {
    const BrailleLayout& l = kBrailleLayouts[type];
    SCOPED_TRACE(type);
    for (size_t dot = 0; dot < 6; ++dot) {
      EXPECT_EQ(legend_at(l.dot_keys[dot]), expected[type].keys[dot]) << "dot " << dot + 1;
    }
    EXPECT_EQ(l.display_name, expected[type].display);
    EXPECT_EQ(l.spoken_name, expected[type].spoken);
    EXPECT_EQ(l.chooser, expected[type].chooser);
  }
}

TEST(KeyboardLayouts, HandsSwapAndNamesFit) {
  auto swapped = [](const BrailleLayout& l) {
    const auto& k = l.dot_keys;
    // Dots 1 to 3 trade keys with dots 4 to 6, each keeping its place within the hand.
    return std::array<DotKey, 6>{k[3], k[4], k[5], k[0], k[1], k[2]};
  };
  EXPECT_EQ(kBrailleLayouts[3].dot_keys, swapped(kBrailleLayouts[0]));
  EXPECT_EQ(kBrailleLayouts[1].dot_keys, swapped(kBrailleLayouts[4]));
  for (const BrailleLayout& l : kBrailleLayouts) {
    // The limit holds for the converted name: seven full-width characters would already take 21
    // bytes in UTF-8.
    EXPECT_LE(sj(l.display_name).size(), 15u) << l.display_name;
    EXPECT_LE(sj(l.spoken_name).size(), 10u) << l.spoken_name;
    EXPECT_EQ(std::set<DotKey>(l.dot_keys.begin(), l.dot_keys.end()).size(), 6u)
        << "a key writes two dots in " << l.display_name;
  }
}

}  // namespace
}  // namespace tevo
