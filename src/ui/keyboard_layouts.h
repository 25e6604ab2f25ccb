#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tevo {

// A dot key: (matrix group << 8) | the key's bit in that group.
using DotKey = uint16_t;

// One six-key layout: the keys of dots 1..6 and its names (UTF-8; the display name fits 15
// CP932 bytes, the spoken name 10). `choice_key` picks the layout on the mode screen.
struct KeyboardLayout {
  std::array<DotKey, 6> dot_keys;
  std::string_view display_name;
  std::string_view spoken_name;
  char choice_key;
};

// By keyboard_type. Layouts 3 and 1 are 0 and 4 with the hands swapped (dots 1-3 and 4-6
// exchanged), as when writing on the back of the paper.
inline constexpr std::array<KeyboardLayout, 6> keyboard_layouts = {{
    {{0x0401, 0x0380, 0x0340, 0x0408, 0x0410, 0x0420}, "パーキンス方式", "ﾊﾟｰｷﾝｽ F", 'F'},
    {{0x0301, 0x0410, 0x0580, 0x0204, 0x0401, 0x0510}, "カニタイプ方式", "ｶﾆ O", 'O'},
    {{0x0840, 0x0904, 0x0940, 0x0880, 0x0901, 0x0902}, "テンキー方式２", "ﾃﾝｷｰ 4", '4'},
    {{0x0408, 0x0410, 0x0420, 0x0401, 0x0380, 0x0340}, "パーキンス方式", "ﾊﾟｰｷﾝｽ J", 'J'},
    {{0x0204, 0x0401, 0x0510, 0x0301, 0x0410, 0x0580}, "カニタイプ方式", "ｶﾆ E", 'E'},
    {{0x0904, 0x0908, 0x0910, 0x0840, 0x0880, 0x0901}, "テンキー方式１", "ﾃﾝｷｰ 1", '1'},
}};

// The braille cell of each dot pattern (bit i-1 set for dot i); pattern 0 is no cell.
inline constexpr std::array<uint8_t, 64> cell_for_dots = {
    0,   'A', '1', 'B',  '\'', 'K', '2', 'L', '@', 'C', 'I', 'F', '/', 'M', 'S', 'P',
    '"', 'E', '3', 'H',  '9',  'O', '6', 'R', '^', 'D', 'J', 'G', '>', 'N', 'T', 'Q',
    ',', '*', '5', '<',  '-',  'U', '8', 'V', '.', '%', '[', '$', '+', 'X', '!', '&',
    ';', ':', '4', '\\', '0',  'Z', '7', '(', '_', '?', 'W', ']', '#', 'Y', ')', '=',
};

}  // namespace tevo
