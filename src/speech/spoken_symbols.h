/*
 * Data for reading symbols aloud: a table from CP932 codes to readings, and the codes that the
 * reader handles itself. The reader searches the table from the top by code and picks one of the
 * three readings by its settings; a code that is not found is read as a single space. A new symbol
 * with lead byte 81h therefore needs only a row here, unless its reading depends on something
 * else.
 */
#pragma once
#include <cstdint>

#include "speech/kana_text.h"

namespace tevo {

// How a symbol of back-translated text is read aloud. `kana_braille` is the reading with
// read_mode 1, `kana` with read_mode 2, `breath` with breath_pause on (where it differs).
// Symbols whose reading depends on other settings (―, ‥, －) are read in the code.
struct SpokenSymbol {
  uint16_t code;  // CP932
  KanaText kana_braille;
  KanaText kana;
  // Empty means there is no separate reading, and the choice falls back to the other two.
  KanaText breath;
};

// A lone space in the `kana` column turns the symbol into a plain gap: the comma 8143h is named
// with read_mode 1 and is only a gap with read_mode 2. With breath_pause on, ［ (816Dh) takes its
// third reading in either mode.
inline constexpr SpokenSymbol kSpokenSymbols[] = {
    {0x8141, " ﾃﾝ~ ", "~", ""},                           // 、
    {0x8142, " ﾏﾙ~~ ", "~~", ""},                         // 。
    {0x8143, " ｶﾝﾏ ", " ", ""},                           // ，
    {0x8144, " ﾋﾟﾘｵﾄﾞ ", " ", ""},                        // ．
    {0x8145, " ﾁｭｰﾃﾝ ", " ", ""},                         // ・
    {0x8146, " ｺﾛﾝ ", " ", ""},                           // ：
    {0x8148, " ｷﾞﾓﾝﾌ ", "~~", ""},                        // ？
    {0x8149, " ｶﾝﾀﾝﾌ ", "~~", ""},                        // ！
    {0x8151, " ｶｾﾝ ", " ", ""},                           // ＿
    {0x815B, "ｰ", "ｰ", ""},                               // ー
    {0x815E, " ｽﾗｯｼｭ ", " ", ""},                         // ／
    {0x8160, " ﾅﾐｾﾝ ", " ", ""},                          // ～
    {0x8168, " ｺｰﾃｰｼｮﾝ ", " ", ""},                       // ”
    {0x8175, " ｶｷﾞ ", " ", ""},                           // 「
    {0x8176, "ﾄｼﾞｶｷﾞ", " ", ""},                          // 」
    {0x8177, " ﾆｼﾞｭｰｶｷﾞ ", " ", ""},                      // 『
    {0x8178, "ﾄｼﾞﾆｼﾞｭｰｶｷﾞ", " ", ""},                     // 』
    {0x8169, " ｶｯｺ", " ｶｯｺ", ""},                         // （
    {0x816A, "ﾄｼﾞｶｯｺ", "ﾄｼﾞｶｯｺ", ""},                     // ）
    {0x8173, " ｶｷﾞｶｯｺ", " ｶｷﾞｶｯｺ", ""},                   // 《
    {0x8174, " ﾄｼﾞｶｷﾞｶｯｺ", " ﾄｼﾞｶｷﾞｶｯｺ", ""},             // 》
    {0x817B, " ﾌﾟﾗｽ ", " ﾌﾟﾗｽ ", ""},                     // ＋
    {0x817E, " ｶｹﾙ ", " ｶｹﾙ ", ""},                       // ×
    {0x8180, " ﾜﾙ ", " ﾜﾙ ", ""},                         // ÷
    {0x8181, " ｲｺｰﾙ ", " ｲｺｰﾙ ", ""},                     // ＝
    {0x8184, " ﾀﾞｲﾅﾘ ", " ﾀﾞｲﾅﾘ ", ""},                   // ＞
    {0x818B, " ﾄﾞ ", " ﾄﾞ ", ""},                         // °
    {0x8193, " ﾊﾟｰｾﾝﾄ ", " ﾊﾟｰｾﾝﾄ ", ""},                 // ％
    {0x8199, " ﾎｼｼﾞﾙｼ ", " ﾎｼｼﾞﾙｼ ", ""},                 // ☆
    {0x819B, " ﾏﾙ ", " ﾏﾙ ", ""},                         // ○
    {0x81A0, " ｼｶｸ ", " ｼｶｸ ", ""},                       // □
    {0x81A2, " ｻﾝｶｸ ", " ｻﾝｶｸ ", ""},                     // △
    {0x81A6, " ﾁｭｰ ", " ﾁｭｰ ", ""},                       // ※
    {0x81A8, " ﾐｷﾞﾔｼﾞﾙｼ ", " ﾐｷﾞﾔｼﾞﾙｼ ", ""},             // →
    {0x81A9, " ﾋﾀﾞﾘﾔｼﾞﾙｼ ", " ﾋﾀﾞﾘﾔｼﾞﾙｼ ", ""},           // ←
    {0x816B, " ｶｷﾞｶｯｺ", " ｶｷﾞｶｯｺ", "ﾀﾞｲﾆｶｯｺ"},            // 〔
    {0x816C, " ﾄｼﾞｶｷﾞｶｯｺ", " ﾄｼﾞｶｷﾞｶｯｺ", " ﾀﾞｲﾆｶｯｺﾄｼﾞ"},  // 〕
    {0x816D, " ｶｷﾞｶｯｺ", " ｶｷﾞｶｯｺ", "ﾁｭｰｷﾌ"},              // ［
    {0x816E, " ﾄｼﾞｶｷﾞｶｯｺ", " ﾄｼﾞｶｷﾞｶｯｺ", " ﾁｭｰｷﾌﾄｼﾞ"},    // ］
    {0x8171, " ｶｷﾞｶｯｺ", " ｶｷﾞｶｯｺ", "ﾀﾞｲﾆｶｷﾞ"},            // 〈
    {0x8172, " ﾄｼﾞｶｷﾞｶｯｺ", " ﾄｼﾞｶｷﾞｶｯｺ", " ﾀﾞｲﾆｶｷﾞﾄｼﾞ"},  // 〉
};

// The units the code reads itself.
inline constexpr uint16_t kBarUnit = 0x815C;           // ―
inline constexpr uint16_t kTwoDotLeaderUnit = 0x8164;  // ‥
// Its reading turns on letter mode, not on read_mode.
inline constexpr uint16_t kMinusUnit = 0x817C;         // －
// Has no row above, so it is read as one space; a run of them is read as one.
inline constexpr uint16_t kIdeographicSpace = 0x8140;

}  // namespace tevo
