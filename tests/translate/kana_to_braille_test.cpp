#include "translate/kana_to_braille.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/cp932.h"

namespace tevo {
namespace {

std::string cells_of(std::string_view utf8) {
  return kana_to_braille(sj(utf8));
}

struct Case {
  const char* source;  // UTF-8, converted to CP932 first
  const char* cells;
};

TEST(KanaToBraille, WritesTheSignsOfJapaneseBraille) {
  const Case cases[] = {
      {"ｱｲｳ", "ABC"},
      {"ｷｬ", "@*"},
      {"ｶﾞｯｺｳ", "\"*1[C"},
      {"ABC 123", ";ABC #ABC"},
      {"A12", ";A#AB"},
      {"12A", "#AB;A"},
      {"ｱ?", "A5"},
      {"ｱ ?", "A 5"},
      {"a?", ";A\"8"},
      {"(ｱ)", "8 A0"},
      {"1ｱ", "#AA"},
      {"ﾋﾟｰﾀｰ", ",V3O3"},
      {"ﾎﾞｯｸｽ", "\"!1%?"},
      {"ｼﾞｮｳ ｷﾞｭｳ ｳﾞｫ ﾃﾞｭ ﾋﾟｮ", "^WC ^%C 4! _N .!"},
      {"ｳﾞｧｲｵﾘﾝ", "4UBIH0"},
      {"ﾌｧｲﾙ ｦ ｼｭｰﾘｮｰ", "5UBD 9 @?3@J3"},
      {"? ABC?", "\"8 ;ABC\"8"},
      {"ﾃｽﾄ:<=>_~", "Q?T\"1993355\"-\"C"},
      {"@`x", ";[\"EX"},
      {"ﾍﾟｰｼﾞ 12ｶﾗ", ",&3\"\\ #AB*E"},
      {"ｱ\r\nｲ", "A\nB"},
      {"\n?", "\n5"},
  };
  for (const Case& c : cases) EXPECT_EQ(cells_of(c.source), c.cells) << c.source;
}

// Characters that had no braille, or were lost, now give sound cells and never end the text.
TEST(KanaToBraille, EveryKanaAndMarkKeepsACell) {
  const Case cases[] = {
      {"｢ｱ｣", "-A-"},
      {"ｱ･ｲ", "A\"B"},
      {"ｱ\x7Fｲ", "AB"},  // DEL writes nothing and the text goes on
      {"ｶｧ", "*A"},      // a kana before a small kana outside the pairs keeps its cell
      {"ｬ", "/"},        // a small kana alone reads as its full-size kana
      {"ｼﾞｬﾞ", "^:\""},  // a mark alone is its dot
      {"ｶﾞｧ", "\"*A"},
      {"ｱあｲ", "AB"},  // a full-width character is skipped whole, trail byte and all
      {"ｱ\x01\x1Bｲ", "AB"},
  };
  for (const Case& c : cases) EXPECT_EQ(cells_of(c.source), c.cells) << c.source;
  for (int b = 0xA1; b <= 0xDF; ++b) {
    EXPECT_EQ(kana_to_braille(std::string(1, static_cast<char>(b))).size(), 1u) << b;
  }
}

TEST(KanaToBraille, StopsAtTheLengthOfALine) {
  std::string kana80;
  for (int k = 0; k < 80; ++k) kana80 += sj("ｱ");
  EXPECT_EQ(kana_to_braille(kana80), std::string(78, 'A'));

  // Started at 77 cells, a two-cell sound still fits and ends the line at 79.
  std::string voiced = std::string(77, '\xB1') + sj("ｶﾞｶ");
  EXPECT_EQ(kana_to_braille(voiced), std::string(77, 'A') + "\"*");

  // A three-cell item (letter sign and two-cell sign) would make 80: it is left out.
  std::string sign = std::string(77, '\xB1') + "`";
  EXPECT_EQ(kana_to_braille(sign), std::string(77, 'A'));

  // Blanks before kana, letter signs and question signs are counted as the cells they are.
  std::string mixed;
  for (int k = 0; k < 30; ++k) mixed += sj("aｷｬ?");
  EXPECT_LE(kana_to_braille(mixed).size(), 79u);
  EXPECT_EQ(kana_to_braille(mixed).substr(0, 12), ";A @*5;A @*5");
}

TEST(KanaToBraille, RandomBytesGiveOnlyCellsWithinALine) {
  std::mt19937 rng(16);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 200);
  for (int round = 0; round < 3000; ++round) {
    std::string source;
    for (int n = length(rng); n > 0; --n) source += static_cast<char>(byte(rng));
    std::string out = kana_to_braille(source);
    ASSERT_LE(out.size(), 79u);
    for (char c : out) {
      auto b = static_cast<unsigned char>(c);
      ASSERT_TRUE(b == '\n' || (b >= 0x20 && b <= 0x5F)) << static_cast<int>(b);
    }
  }
}

}  // namespace
}  // namespace tevo
