#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tevo::platform {

// A six-key braille layout: for dots 1..6 the key that writes it, as (matrix group << 8) | bit.
struct BrailleLayout {
  std::string_view display_name;  // UTF-8
  std::string_view spoken_name;   // UTF-8, half-width katakana
  std::array<uint16_t, 6> dot_keys;
  char chooser;  // the key that selects the layout on the mode screen (its dot 1)
};

// The six layouts by keyboard type: two Perkins-style, two Kanitype-style, two on the ten-key
// pad. Types 3 and 1 are 0 and 4 with the hands swapped (dots 1-3 and 4-6 exchanged).
inline constexpr std::array<BrailleLayout, 6> kBrailleLayouts = {{
    {"パーキンス方式", "ﾊﾟｰｷﾝｽ F", {0x0401, 0x0380, 0x0340, 0x0408, 0x0410, 0x0420}, 'F'},
    {"カニタイプ方式", "ｶﾆ O", {0x0301, 0x0410, 0x0580, 0x0204, 0x0401, 0x0510}, 'O'},
    {"テンキー方式２", "ﾃﾝｷｰ 4", {0x0840, 0x0904, 0x0940, 0x0880, 0x0901, 0x0902}, '4'},
    {"パーキンス方式", "ﾊﾟｰｷﾝｽ J", {0x0408, 0x0410, 0x0420, 0x0401, 0x0380, 0x0340}, 'J'},
    {"カニタイプ方式", "ｶﾆ E", {0x0204, 0x0401, 0x0510, 0x0301, 0x0410, 0x0580}, 'E'},
    {"テンキー方式１", "ﾃﾝｷｰ 1", {0x0904, 0x0908, 0x0910, 0x0840, 0x0880, 0x0901}, '1'},
}};

}  // namespace tevo::platform
