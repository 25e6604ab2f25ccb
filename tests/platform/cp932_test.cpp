/*
 * Pins the CP932 and UTF-8 converters to fixed bytes: the strict pair must agree both ways and
 * give no value for input without a counterpart, while the lossy one still returns text.
 */
#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace tevo {
namespace {

TEST(Cp932, ConvertsKanaKanjiAndHalfWidthBothWays) {
  struct Case {
    const char* utf8;
    const char* cp932;
  } cases[] = {
      {"A", "A"},
      {"ｼｭｰﾘｮｰ", "\xBC\xAD\xB0\xD8\xAE\xB0"},
      {"編集", "\x95\xD2\x8F\x57"},
      {"きゃ", "\x82\xAB\x82\xE1"},
      {"◆", "\x81\x9F"},
      {"０", "\x82\x4F"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8_to_cp932(c.utf8), std::string(c.cp932)) << c.utf8;
    EXPECT_EQ(cp932_to_utf8(c.cp932), std::string(c.utf8)) << c.utf8;
  }
}

TEST(Cp932, RefusesWhatDoesNotConvertAndReplacesForDisplay) {
  EXPECT_FALSE(utf8_to_cp932("\xF0\x9F\x98\x80"));  // an emoji has no CP932 form
  EXPECT_FALSE(utf8_to_cp932("\xFF"));              // not UTF-8
  EXPECT_FALSE(cp932_to_utf8("\x82"));              // a lone lead byte
  // The good byte stays; only the lone lead byte becomes U+FFFD, EF BF BD in UTF-8.
  EXPECT_EQ(cp932_to_utf8_lossy("a\x82"), "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace tevo
