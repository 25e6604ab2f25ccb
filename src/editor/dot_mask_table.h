#pragma once
#include <array>
#include <cstdint>

#include "editor/document.h"

namespace tevo {

// The six dots of each cell 20h..5Fh (North American Braille ASCII), indexed by cell - 20h:
// bit 5 = dot 1, bit 4 = dot 2, bit 3 = dot 3, bit 2 = dot 4, bit 1 = dot 5, bit 0 = dot 6.
inline constexpr std::array<uint8_t, 64> dot_mask_table = {
    //    !     "     #     $     %     &     '
    0x00,
    0x1D,
    0x02,
    0x0F,
    0x35,
    0x25,
    0x3D,
    0x08,
    // (     )     *     +     ,     -     .     /
    0x3B,
    0x1F,
    0x21,
    0x0D,
    0x01,
    0x09,
    0x05,
    0x0C,
    // 0     1     2     3     4     5     6     7
    0x0B,
    0x10,
    0x18,
    0x12,
    0x13,
    0x11,
    0x1A,
    0x1B,
    // 8     9     :     ;     <     =     >     ?
    0x19,
    0x0A,
    0x23,
    0x03,
    0x31,
    0x3F,
    0x0E,
    0x27,
    // @     A     B     C     D     E     F     G
    0x04,
    0x20,
    0x30,
    0x24,
    0x26,
    0x22,
    0x34,
    0x36,
    // H     I     J     K     L     M     N     O
    0x32,
    0x14,
    0x16,
    0x28,
    0x38,
    0x2C,
    0x2E,
    0x2A,
    // P     Q     R     S     T     U     V     W
    0x3C,
    0x3E,
    0x3A,
    0x1C,
    0x1E,
    0x29,
    0x39,
    0x17,
    // X     Y     Z     [     \     ]     ^     _
    0x2D,
    0x2F,
    0x2B,
    0x15,
    0x33,
    0x37,
    0x06,
    0x07,
};

// Dots of a cell; bytes outside 20h..5Fh have none.
inline constexpr uint8_t cell_dots(BrailleCell cell) {
  return cell >= 0x20 && cell <= 0x5F ? dot_mask_table[cell - 0x20] : 0;
}

}  // namespace tevo
