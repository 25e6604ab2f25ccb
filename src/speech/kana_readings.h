#pragma once
#include <array>

#include "speech/kana_text.h"

namespace tevo {

// The half-width reading of each hiragana 0x829F..0x82F1 (the katakana 0x8340.. run in the same
// order, with 0x837F left out); ゎ, ゐ and ゑ are read ﾜ, ｲ and ｴ.
inline constexpr std::array<KanaText, 83> kKanaReadings = {{
    "ｧ",  "ｱ",  "ｨ", "ｲ",  "ｩ",  "ｳ",  "ｪ",  "ｴ",  "ｫ",  "ｵ",  "ｶ",  "ｶﾞ", "ｷ",  "ｷﾞ",
    "ｸ",  "ｸﾞ", "ｹ", "ｹﾞ", "ｺ",  "ｺﾞ", "ｻ",  "ｻﾞ", "ｼ",  "ｼﾞ", "ｽ",  "ｽﾞ", "ｾ",  "ｾﾞ",
    "ｿ",  "ｿﾞ", "ﾀ", "ﾀﾞ", "ﾁ",  "ﾁﾞ", "ｯ",  "ﾂ",  "ﾂﾞ", "ﾃ",  "ﾃﾞ", "ﾄ",  "ﾄﾞ", "ﾅ",
    "ﾆ",  "ﾇ",  "ﾈ", "ﾉ",  "ﾊ",  "ﾊﾞ", "ﾊﾟ", "ﾋ",  "ﾋﾞ", "ﾋﾟ", "ﾌ",  "ﾌﾞ", "ﾌﾟ", "ﾍ",
    "ﾍﾞ", "ﾍﾟ", "ﾎ", "ﾎﾞ", "ﾎﾟ", "ﾏ",  "ﾐ",  "ﾑ",  "ﾒ",  "ﾓ",  "ｬ",  "ﾔ",  "ｭ",  "ﾕ",
    "ｮ",  "ﾖ",  "ﾗ", "ﾘ",  "ﾙ",  "ﾚ",  "ﾛ",  "ﾜ",  "ﾜ",  "ｲ",  "ｴ",  "ｦ",  "ﾝ",
}};

// The names of the Greek letters Α..Ω (and α..ω).
inline constexpr std::array<KanaText, 24> kGreekNames = {{
    "ｱﾙﾌｧ", "ﾍﾞｰﾀ", "ｶﾞﾝﾏ", "ﾃﾞﾙﾀ",   "ｲﾌﾟｼﾛﾝ", "ｾﾞｰﾀ", "ｴｰﾀ",   "ｼｰﾀ",
    "ｲｵﾀ",  "ｶｯﾊﾟ", "ﾗﾑﾀﾞ", "ﾐｭｰ",    "ﾆｭｰ",    "ｸｻｲ",  "ｵﾐｸﾛﾝ", "ﾊﾟｲ",
    "ﾛｰ",   "ｼｸﾞﾏ", "ﾀｳ",   "ｳﾌﾟｼﾛﾝ", "ﾌｧｲ",    "ｶｲ",   "ﾌﾟｻｲ",  "ｵﾒｶﾞ",
}};

}  // namespace tevo
