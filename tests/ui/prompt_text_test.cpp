#include <gtest/gtest.h>

#include <string>

#include "platform/cp932.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

TEST(FitText, NeverSplitsADoubleByteCharacter) {
  const std::string kanji = sj("漢");  // two bytes
  struct Case {
    std::string text;
    size_t max;
    size_t fits;
  } cases[] = {
      {"abc", 79, 3},
      {std::string(78, 'a') + kanji, 79, 78},   // the character would end at byte 80
      {std::string(77, 'a') + kanji, 79, 79},   // it ends at byte 79
      {std::string(78, 'a') + "\x88", 79, 79},  // a lone lead byte is one character
      {kanji + "\x88 ", 3, 3},                  // a lead byte before a non-trail byte is single
      {"", 79, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(fit_text(c.text, c.max), c.fits) << c.text.size();
}

TEST(TextRoutines, TrimPadAndFill) {
  std::string s = "ab  ";
  EXPECT_EQ(trim_trailing_blanks(s), 2u);
  EXPECT_EQ(s, "ab");
  s = "   ";
  EXPECT_EQ(trim_trailing_blanks(s), 0u);

  s = std::string("ab\0zz", 5);
  pad_with_blanks(s, 4);
  EXPECT_EQ(s, "ab  ");  // from the first NUL on the text is blanks
  s = "abcdef";
  pad_with_blanks(s, 3);
  EXPECT_EQ(s, "abc");
  s = "a" + sj("漢");
  pad_with_blanks(s, 2);
  EXPECT_EQ(s, "a ");  // the half character left at the end is a blank

  EXPECT_EQ(fill_blanks(3), "   ");
  EXPECT_EQ(fill_blanks(0), "");
  EXPECT_EQ(fill_blanks(-2), "");
}

}  // namespace
}  // namespace tevo
