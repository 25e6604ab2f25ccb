#pragma once
#include <array>
#include <cstdint>

namespace tevo {

// The braille cell of each dot pattern (bit i-1 set for dot i); pattern 0 is no cell.
inline constexpr std::array<uint8_t, 64> cell_for_dots = {
    0,   'A', '1', 'B',  '\'', 'K', '2', 'L', '@', 'C', 'I', 'F', '/', 'M', 'S', 'P',
    '"', 'E', '3', 'H',  '9',  'O', '6', 'R', '^', 'D', 'J', 'G', '>', 'N', 'T', 'Q',
    ',', '*', '5', '<',  '-',  'U', '8', 'V', '.', '%', '[', '$', '+', 'X', '!', '&',
    ';', ':', '4', '\\', '0',  'Z', '7', '(', '_', '?', 'W', ']', '#', 'Y', ')', '=',
};

}  // namespace tevo
