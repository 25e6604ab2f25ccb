#pragma once
#include <array>
#include <cstdint>

namespace tevo::platform {

// The six dots of each North American Braille ASCII cell 20h..5Fh, in the order of the Unicode
// braille block: bit 0 = dot 1 ... bit 5 = dot 6. Used where the screen shows a cell without
// its glyph bitmap (the terminal renderer before the glyphs are loaded, test dumps).
inline constexpr std::array<uint8_t, 64> kBrailleAsciiDots = {
    // ' '   !     "     #     $     %     &     '
    0x00,
    0x2E,
    0x10,
    0x3C,
    0x2B,
    0x29,
    0x2F,
    0x04,
    // (     )     *     +     ,     -     .     /
    0x37,
    0x3E,
    0x21,
    0x2C,
    0x20,
    0x24,
    0x28,
    0x0C,
    // 0     1     2     3     4     5     6     7
    0x34,
    0x02,
    0x06,
    0x12,
    0x32,
    0x22,
    0x16,
    0x36,
    // 8     9     :     ;     <     =     >     ?
    0x26,
    0x14,
    0x31,
    0x30,
    0x23,
    0x3F,
    0x1C,
    0x39,
    // @     A     B     C     D     E     F     G
    0x08,
    0x01,
    0x03,
    0x09,
    0x19,
    0x11,
    0x0B,
    0x1B,
    // H     I     J     K     L     M     N     O
    0x13,
    0x0A,
    0x1A,
    0x05,
    0x07,
    0x0D,
    0x1D,
    0x15,
    // P     Q     R     S     T     U     V     W
    0x0F,
    0x1F,
    0x17,
    0x0E,
    0x1E,
    0x25,
    0x27,
    0x3A,
    // X     Y     Z     [     \     ]     ^     _
    0x2D,
    0x3D,
    0x35,
    0x2A,
    0x33,
    0x3B,
    0x18,
    0x38,
};

// Dots of a cell byte; bytes outside 20h..5Fh have none.
inline constexpr uint8_t braille_ascii_dots(uint8_t cell) {
  return cell >= 0x20 && cell <= 0x5F ? kBrailleAsciiDots[cell - 0x20] : 0;
}

}  // namespace tevo::platform
