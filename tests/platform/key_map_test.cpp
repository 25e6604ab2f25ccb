/*
 * Checks how PC keys become PC-9801 keys, from key names and map files up to the key-state bitmap
 * of a Linux input device. A KeyMap starts with its defaults, load() changes entries and returns
 * messages for the lines it rejects, and the map is then passed to matrix_of_linux_keys, which
 * turns held key codes into sixteen matrix groups. The last test takes those groups on through a
 * braille layout's dot keys to a cell, so it fails when map, matrix and layout table disagree.
 */
#include "platform/key_map.h"

#include <gtest/gtest.h>
#include <linux/input.h>

#include "platform/braille_layouts.h"
#include "platform/evdev_matrix.h"
#include "platform/pc98_keys.h"
#include "ui/keyboard_cells.h"

#include <vector>

namespace tevo::platform {
namespace {

TEST(KeyMap, DefaultFollowsThePc9801KeyboardByPosition) {
  const KeyMap map;
  struct Case {
    const char* pc_key;
    uint8_t target;
  } cases[] = {
      {"Escape", scan::esc},
      {"Pause", scan::stop},
      {"F1", 0x62},
      {"F10", 0x6B},
      {"F11", key_target::nfer_latch},
      {"F12", scan::xfer},
      {"LeftAlt", scan::grph},
      {"RightAlt", scan::nfer},
      {"Muhenkan", scan::nfer},
      {"Henkan", scan::xfer},
      {"KatakanaHiragana", scan::kana},
      {"ScrollLock", scan::kana},
      {"PageDown", scan::roll_up},
      {"PageUp", scan::roll_down},
      {"Insert", scan::ins},
      {"Delete", scan::del},
      {"Home", scan::home_clr},
      {"End", scan::help},
      {"KP_4", 0x46},
      {"KP_Left", 0x46},
      {"KP_Add", 0x49},
      {"KP_0", 0x4E},
      {"f", 0x20},
      {"Q", 0x10},
      {"Equal", 0x0C},
      {"LeftBracket", 0x1A},
      {"Apostrophe", 0x27},
      {"Backslash", 0x28},
      {"Ro", 0x33},
      {"Yen", 0x0D},
      {"Space", scan::space},
      {"LeftSuper", key_target::none},
  };
  for (const auto& c : cases) {
    auto key = pc_key_from_name(c.pc_key);
    ASSERT_TRUE(key) << c.pc_key;
    EXPECT_EQ(map.target(*key), c.target) << c.pc_key;
    // Compares keys, not spellings, so a key with more than one name may come back under another
    // name.
    EXPECT_EQ(pc_key_from_name(pc_key_name(*key)), key) << c.pc_key;
  }
}

TEST(KeyMap, FileChangesKeysAndReportsLinesItCannotUse) {
  KeyMap map;
  // The messages below count lines within this text, so inserting a line shifts the expected
  // numbers. The accepted lines also cover a CRLF ending, leading blanks, lower case, doubled
  // blanks and a trailing comment.
  const auto problems = map.load(
      "# my keyboard\n"
      "CapsLock = CTRL\r\n"
      "  f11 =  none   # no latch\n"
      "End = ROLL  up\n"
      "kitty:57453 = NFER latch\n"
      "Grave = 0dh\n"
      "F2 = f9\n"
      "Nokey = ESC\n"
      "F3 = Nokey\n"
      "F4\n"
      "kitty:x = ESC\n"
      "F5 = 80h\n");
  EXPECT_EQ(map.target(PcKey::caps_lock), scan::ctrl);
  EXPECT_EQ(map.target(PcKey::f11), key_target::none);
  EXPECT_EQ(map.target(PcKey::end), scan::roll_up);
  EXPECT_EQ(map.target_of_code(57453), key_target::nfer_latch);
  EXPECT_EQ(map.target(printable_key('`')), 0x0D);
  // The left side names a PC key and the right side a PC-9801 key: f1 is 62h, so f9 is 62h + 8 =
  // 6Ah.
  EXPECT_EQ(map.target(PcKey::f2), 0x6A);
  EXPECT_EQ(map.target(PcKey::f3), 0x64);  // lines in error change nothing
  EXPECT_EQ(map.target(PcKey::f5), 0x66);
  const std::vector<std::string> expected = {
      "key map line 8: unknown PC key \"Nokey\"",
      "key map line 9: unknown PC-9801 key \"Nokey\"",
      "key map line 10: expected \"PC key = PC-9801 key\"",
      "key map line 11: bad kitty key number \"x\"",
      "key map line 12: unknown PC-9801 key \"80h\"",
  };
  EXPECT_EQ(problems, expected);
}

// A round trip: the scan code and shift state found for a character must make pc98_bios_key give
// the same character again.
TEST(KeyMap, EveryPrintableCharacterAndHalfWidthKanaHasItsKey) {
  for (int c = 0x20; c <= 0x7E; ++c) {
    auto k = pc98_key_for_char(uint8_t(c));
    ASSERT_TRUE(k) << char(c);
    EXPECT_EQ(pc98_bios_key(k->first, k->second)->character, c) << char(c);
  }
  for (int c = 0xA1; c <= 0xDF; ++c) {
    auto k = pc98_key_for_char(uint8_t(c));
    ASSERT_TRUE(k) << std::hex << c;
    EXPECT_EQ(pc98_bios_key(k->first, k->second)->character, c) << std::hex << c;
  }
}

TEST(EvdevMatrix, LinuxKeysLandOnTheirMatrixBits) {
  const KeyMap map;
  // Key code n is bit n % 8 of byte n / 8; the extra byte makes room for KEY_MAX itself.
  uint8_t bits[KEY_MAX / 8 + 1] = {};
  for (int code : {KEY_F, KEY_D, KEY_KP4, KEY_MUHENKAN, KEY_LEFTSHIFT, KEY_F11, KEY_SCROLLLOCK})
    bits[code / 8] |= uint8_t(1u << (code % 8));
  uint8_t groups[16];
  matrix_of_linux_keys(bits, sizeof bits, map, groups);
  // Group is scan code / 8 and bit is scan code % 8: keypad 4 is 46h, so group 8, bit 6, 40h. F11
  // and Scroll Lock are down too but set no bit: group 14 has only the 01h of SHIFT, not the 04h
  // of kana.
  const uint8_t expected[16] = {0, 0, 0, 0x80, 0x01, 0, 0, 0, 0x40, 0, 0x02, 0, 0, 0, 0x01, 0};
  for (int g = 0; g < 16; ++g) EXPECT_EQ(groups[g], expected[g]) << "group " << g;
}

}  // namespace
}  // namespace tevo::platform

namespace tevo::platform {
namespace {

// Chords as the input device reports them: the key state of each moment of a chord (press by
// press, then the releases) through the evdev matrix, every dot seen down at any moment counting,
// as the reader's looks do. The cells must be those the other sources give.
TEST(EvdevMatrix, ChordsReplayedFromKeyStatesGiveTheirCells) {
  // In braille ASCII, L is dots 1-2-3, _ is dots 4-5-6, @ is dot 4 and = is all six. Layouts 3 and
  // 4 thus give the other half of the cell for the keys that give L in layouts 0 and 1.
  struct Case {
    int layout;
    std::vector<int> keys;  // pressed in this order, held, then released in the same order
    uint8_t cell;
  } cases[] = {
      {0, {KEY_F, KEY_D, KEY_S}, 'L'},
      {0, {KEY_J}, '@'},
      {0, {KEY_F, KEY_D, KEY_S, KEY_J, KEY_K, KEY_L}, '='},
      {3, {KEY_F, KEY_D, KEY_S}, '_'},
      {5, {KEY_KP1, KEY_KP2, KEY_KP3}, 'L'},
      {1, {KEY_O, KEY_K, KEY_M}, 'L'},
      {4, {KEY_O, KEY_K, KEY_M}, '_'},
  };
  const KeyMap map;
  for (const Case& c : cases) {
    uint8_t bits[KEY_MAX / 8 + 1] = {};
    // Lives outside the lambda so that dots add up over all looks of one chord, and starts empty
    // for the next case.
    uint8_t seen = 0;
    auto look = [&] {
      uint8_t groups[16];
      matrix_of_linux_keys(bits, sizeof bits, map, groups);
      const auto& dot_keys = kBrailleLayouts[size_t(c.layout)].dot_keys;
      for (int dot = 0; dot < 6; ++dot) {
        // A dot key holds its group in the high byte and its bit mask in the low byte, so 0401h
        // tests bit 0 of group 4.
        if (groups[dot_keys[dot] >> 8] & (dot_keys[dot] & 0xFF)) seen |= uint8_t(1u << dot);
      }
    };
    for (int code : c.keys) {
      bits[code / 8] |= uint8_t(1u << (code % 8));
      look();
    }
    for (int code : c.keys) {
      bits[code / 8] &= uint8_t(~(1u << (code % 8)));
      // The keys still down were all seen before, so a look here adds a dot only if the matrix
      // shows a key that is not held.
      look();
    }
    EXPECT_EQ(tevo::cell_for_dots[seen], c.cell) << "layout " << c.layout;
  }
}

}  // namespace
}  // namespace tevo::platform
