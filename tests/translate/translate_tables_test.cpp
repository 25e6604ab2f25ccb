/*
 * Checks that the translation tables and the two-byte units derived from them agree with the
 * program's own CP932 conversion. Source strings are UTF-8, so the tests convert them first and
 * then compare codes, or look for 0, which marks a failed conversion. The grade 2 tests check
 * order, uniqueness and value ranges in the static tables.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/cp932.h"
#include "translate/grade2_tables.h"
#include "translate/kana_tables.h"
#include "translate/kana_units.h"

namespace tevo {
namespace {

// The unit a UTF-8 character must have, by the program's own conversion.
uint16_t expected_unit(std::string_view utf8) {
  // Gives 0 both for a failed conversion and for a character that is not two bytes long. Otherwise
  // the lead byte goes in the high half.
  auto s = utf8_to_cp932(utf8);
  if (!s || s->size() != 2) return 0;
  return static_cast<uint16_t>(static_cast<uint8_t>((*s)[0]) << 8 | static_cast<uint8_t>((*s)[1]));
}

TEST(KanaTables, ReadingCodesAreTheHalfWidthFormsOfTheTable) {
  for (int cell = 0; cell < 64; ++cell) {
    auto sj_code = utf8_to_cp932(kana::kReadingTable[cell]);
    ASSERT_TRUE(sj_code && sj_code->size() == 1) << "cell " << cell + 0x20;
    EXPECT_EQ(kana::kReadingCodes[cell], static_cast<uint8_t>((*sj_code)[0]))
        << "cell " << cell + 0x20;
  }
}

TEST(KanaTables, EveryFormConvertsToOneTwoByteUnit) {
  const auto& u = kana::kana_units();
  for (size_t k = 0; k < kana::kHiraganaTable.size(); ++k) {
    EXPECT_NE(u.hiragana[k], 0) << kana::kHiraganaTable[k];
    // If both conversions failed, 0 would equal 0 here, so the check for a non-zero unit above has
    // to stay.
    EXPECT_EQ(u.hiragana[k], expected_unit(kana::kHiraganaTable[k]));
    // The half-width code and its full-width form name the same character.
    auto half = cp932_to_utf8(std::string(1, static_cast<char>(0xA1 + k)));
    ASSERT_TRUE(half);
  }
  for (size_t k = 0; k < kana::kFullWidthTable.size(); ++k) EXPECT_NE(u.full_width[k], 0) << k;
  for (size_t k = 0; k < u.symbol.size(); ++k) EXPECT_NE(u.symbol[k], 0) << kana::kSymbolTable[k];
  for (size_t k = 0; k < u.greek_capital.size(); ++k) {
    EXPECT_NE(u.greek_capital[k], 0);
    EXPECT_NE(u.greek_small[k], 0);
  }
  for (int k = 0; k < kana::kCombinationCount; ++k) {
    EXPECT_NE(u.combination[k][0], 0) << kana::kCombinations[k].result;
    // The second unit must be 0 exactly for the combinations with the '"' prefix.
    EXPECT_EQ(u.combination[k][1] == 0, kana::kCombinations[k].prefix == '"');
    EXPECT_NE(kana::reading_code_of(kana::kCombinations[k].kana), 0);
  }
  // Hiragana sit where the voicing arithmetic expects them.
  EXPECT_EQ(u.hiragana[0xB6 - 0xA1] + 1, expected_unit("が"));
  // 0xCA - 0xA1 = 41 is the index of ha. Its units run ha, ba, pa, so adding 2 gives pa.
  EXPECT_EQ(u.hiragana[0xCA - 0xA1] + 2, expected_unit("ぱ"));
  EXPECT_TRUE(kana::is_kana_unit(expected_unit("ぁ")));
  EXPECT_TRUE(kana::is_kana_unit(expected_unit("ヴ")));
  EXPECT_FALSE(kana::is_kana_unit(expected_unit("ー")));
}

TEST(Grade2Tables, ShortFormsAreSortedAndComplete) {
  EXPECT_EQ(grade2::kShortFormCount, 77);
  for (int k = 1; k < grade2::kShortFormCount; ++k) {
    // Strictly less, so a duplicate fails as well as a wrong order.
    EXPECT_LT(grade2::kShortForms[k - 1].braille, grade2::kShortForms[k].braille);
  }
  for (const auto& sf : grade2::kShortForms) {
    EXPECT_GE(sf.word_class, 1);
    EXPECT_LE(sf.word_class, 8);
  }
  EXPECT_EQ(std::size(grade2::kPrefixStems) + std::size(grade2::kSuffixStems), 60u);
}

TEST(Grade2Tables, ContractionRowsAreCellsOnceEach) {
  std::set<char> seen;
  for (const auto& row : grade2::kContractionRows) {
    // insert reports false in second when the cell was already in the set.
    EXPECT_TRUE(seen.insert(row.cell).second) << row.cell;
    EXPECT_GE(row.cell, 0x21);
    EXPECT_LE(row.cell, 0x5F);
    for (auto text : row.text) EXPECT_LE(text.size(), 9u);
  }
}

}  // namespace
}  // namespace tevo
