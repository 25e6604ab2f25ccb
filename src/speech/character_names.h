#pragma once
#include <array>
#include <string_view>

#include "speech/kana_text.h"

namespace tevo {

// The spoken name of each ASCII character 0x20..0x5F: for characters a device cannot read
// itself and for marks spoken literally.
inline constexpr std::array<KanaText, 64> kCharacterNames = {{
    " ",       "ﾋﾞｯｸ'ﾘ", "ｸｵ'ｰﾄ",   "ｲｹﾞﾀ",   "ﾄﾞ'ﾙ",   "ﾊﾟｰｾ'ﾝﾄ", "ｱﾝﾄﾞ",    "ｼﾝｸﾞﾙｸｵ'ｰﾄ",
    "ｶ'ｯｺ",    "ｶ'ｯｺ ",  "ｺﾒｼﾞ'ﾙｼ", "ﾌﾟ'ﾗｽ",  "ｶ'ﾝﾏ",   "ﾏｲﾅｽ",    "ﾋﾟ'ﾘｵﾄﾞ", "ｽﾗ'ｯｼｭ",
    "ｾﾞ'ﾛ",    "ｲﾁ",     "ﾆ'ｲ",     "ｻﾝ",     "ﾖ'ﾝ",    "ｺﾞ'",     "ﾛｸ",      "ﾅ'ﾅ",
    "ﾊﾁ",      "ｷｭ'ｰ",   "ｺ'ﾛﾝ",    "ｾﾐｺ'ﾛﾝ", "ｼｮ'ｰﾅﾘ", "ｲｺ'ｰﾙ",   "ﾀﾞ'ｲﾅﾘ",  "ｸｴ'ｯｼｮﾝ",
    "ｱｯﾄﾏ'ｰｸ", "ｴ'ｰ",    "ﾋﾞ'ｰ",    "ｼ'ｰ",    "ﾃﾞ'ｰ",   "ｲ'ｰ",     "ｴ'ﾌ",     "ｼﾞ'ｰ",
    "ｴ'ｯﾁ",    "ｱ'ｲ",    "ｼﾞｪ'ｰ",   "ｹ'ｰ",    "ｴ'ﾙ",    "ｴ'ﾑ",     "ｴ'ﾇ",     "ｵ'ｰ",
    "ﾋﾟ'ｰ",    "ｷｭ'ｰ",   "ｱ'ｰﾙ",    "ｴ'ｽ",    "ﾃｨ'ｰ",   "ﾕ'ｰ",     "ﾌﾞ'ｲ",    "ﾀﾞ'ﾌﾞﾘｭｰ",
    "ｴ'ｯｸｽ",   "ﾜ'ｲ",    "ｾﾞ'ｯﾄ",   "ｶｸｶ'ｯｺ", "ｴﾝﾏ'ｰｸ", "ｶｸｶ'ｯｺ ", "ﾔﾏｶﾞﾀ",   "ｱﾝﾀﾞｰｽｺ'ｱｰ",
}};

// The name of an ASCII character 0x20..0x5F; empty for any other byte.
constexpr std::string_view character_name(unsigned char c) {
  return c >= 0x20 && c <= 0x5F ? kCharacterNames[c - 0x20].view() : std::string_view{};
}

}  // namespace tevo
