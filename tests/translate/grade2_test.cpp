#include "translate/grade2.h"

#include <gtest/gtest.h>

#include <string>

#include "translate_support.h"

namespace tevo::test {
namespace {

// text() returns the buffer's bytes as they stand, without readable(), so sizes count CP932 bytes.
struct Grade2Fixture : TranslateFixture {
  Grade2Fixture() { ed.settings.grade2_mode = 2; }
  std::string text(std::string_view line) {
    back_translate_line(ed, line);
    const auto& r = ed.translate.result;
    return std::string(r.kana_text_buffer.data(), static_cast<size_t>(r.text_length));
  }
};

struct Case {
  const char* cells;
  const char* english;
};

const Case kCases[] = {
    // whole-word and in-word readings, capitals
    {"B", "but"},
    {"RUB", "rub"},
    {",B", "But"},
    {",,B", "BUT"},
    {",,B ,B B", "BUT But but"},
    {"K", "knowledge"},
    {"!", "the"},
    {"&(!", "and of the"},
    {"6H A", "to have a"},
    {"0C", "by can"},
    {"0", "was"},
    {"2", "be"},
    {"2D", "bed"},
    {"A2", "a;"},
    {"A2A", "abba"},
    {"-T", "comt"},
    {"4C", "disc"},
    {"3T", "cont"},
    {"+", "ing"},
    {"S+", "sing"},
    // short forms
    {"AB", "about"},
    {"AFN", "afternoon"},
    {"AF", "after"},
    {"AF A", "after a"},
    {"X2CX", "xbbcx"},  // no stem: not "because" inside a word
    {"\"OF", "oneself"},
    {"8AB0", "\"about\""},
    {",AB", "About"},
    {"96", "into"},
    {"8TM40", "\"tomorrow.\""},  // a whole-word form before a mark and a closing quote
    {"7TD47", "(today.)"},
    {"TMA", "tma"},
    {"TD'S", "today's"},
    {"AB3", "about:"},
    {"*N6", "children!"},  // ‹6›, the exclamation mark, ends a word as the other marks do
    {"C>E.S6", "careless!"},
    {"69", "to in"},
    // prefixes and final letters
    {"\"T", "time"},
    {"_C", "cannot"},
    {"US;L", "usful"},
    {"S.S", "sless"},
    {"S.S A", "sless a"},
    {"H;N", "htion"},
    {"DI6]5T", "different"},
    // numbers and marks
    {"#ABC", "123"},
    {"#A1B", "1,2"},
    {"#12", "_12"},
    {"111", "..."},
    {"333", "---"},
    {"'''", "..."},
    {"33", "="},
    {"99", "*"},
    {"7A7", "(a)"},
    {",7A7'", "[a]"},
    {"A-B", "a-but"},
    {"A--B", "a--but"},
    // the letter sign keeps plain letters
    {";B", "b"},
    {";,B", "B"},
    {";,,AB", "AB"},
    // «into» joins the next word as the other joined forms do
    {"96!", "into the"},
    {"96A", "into a"},
    {",96T", "Into that"},
    {"964", "into."},
    {"9640", "into.\""},
    // «to» and «by» before a capital and before «com»
    {"0,JOHN", "by John"},
    {",,0,,Y", "BY YOU"},
    {"6-PLY", "to comply"},
    {"0-P>E", "by compare"},
    // a short form inside a word only between a prefix and an ending
    {"PUBLICLY", "publicly"},
    {",TE*NOLOGICAL", "Technological"},
    {"NECESS>ILY", "necessarily"},
    {"TRIMM$", "trimmed"},
    {"R1SONABLY", "reasonably"},
    {",SUBLIC5S+", "Sublicensing"},
    {"IMMATERIAL", "immaterial"},
    {"NON-FREE4", "non-free."},
    {"QKLY", "quickly"},
    {"IMMLY", "immediately"},
    {"UNFRLY", "unfriendly"},
    {"BLLY", "blindly"},
    {"GD;S", "goodness"},
    {"GRT]", "greater"},
    {"GRTE/", "greatest"},
    {"RCVD", "received"},
    {"DCLS4", "declares."},
    // list labels, parentheses inside a word, final letters inside a word, capitals
    {"A7", "a)"},
    {";B7", "b)"},
    {"#C7", "3)"},
    {"7;C7", "(c)"},
    {",LIC5SE7;S71", "License(s),"},
    {"#D7A71", "4(a),"},
    {"7! 8,\"RS074", "(the \"Rights\")."},
    {"C.TRY", "country"},
    {"C.T]CLAIM", "counterclaim"},
    {"X6", "it!"},
    {",,&_/,,OR", "AND/OR"},
    {",MC,DONALD", "McDonald"},
    {"I,PH\"O", "iPhone"},
    {",N,N", "Nation"},  // ‹,N› inside a word stays «ation»
};

class Grade2Cases : public ::testing::TestWithParam<Case> {};

TEST_P(Grade2Cases, ReadsAsEnglish) {
  Grade2Fixture f;
  EXPECT_EQ(f.text(GetParam().cells), GetParam().english) << GetParam().cells;
}

INSTANTIATE_TEST_SUITE_P(Words, Grade2Cases, ::testing::ValuesIn(kCases));

TEST(Grade2, KeepsTheWholeTextOfTheWidestLineAndEndsWithTheMark) {
  Grade2Fixture f;
  f.ed.settings.cells_per_line = 65;
  f.ed.translate.no_end_marker = false;
  // The longest readings a 65-cell line can give: whole-word forms of nine letters, joined
  // words, a short form in each word.
  const std::string lines[] = {
      [] {
        std::string l;
        for (int k = 0; k < 32; ++k) l += "K ";
        return l + "K";
      }(),
      std::string(65, '&'),
      [] {
        std::string l;
        for (int k = 0; k < 13; ++k) l += "YRVS ";
        return l;
      }(),
  };
  for (const std::string& line : lines) {
    std::string expected;
    TranslateState words;
    build_short_form_index(words);
    for (size_t p = 0; p < line.size();) {
      size_t q = line.find(' ', p);
      q = q == std::string::npos ? line.size() : line.find_first_not_of(' ', q);
      if (q == std::string::npos) q = line.size();
      expected += translate_grade2_word(words, std::string_view(line).substr(p, q - p));
      p = q;
    }
    std::string text = f.text(line);
    ASSERT_GT(expected.size(), 140u) << line;  // far past the screen
    ASSERT_EQ(text.substr(0, text.size() - 2), expected) << line;
    EXPECT_EQ(readable(f.ed.translate.result).substr(expected.size()), "◇") << line;
  }
}

// Attributes go by cell, not by character: "AB" reads as the five letters of "about" but takes two
// bytes.
TEST(Grade2, EachCellTakesOneAttributeByte) {
  Grade2Fixture f;
  // Attributes of an earlier, longer line must not show through.
  f.text("ABCDEFGHIJ");
  f.text("AB #C");
  const auto& r = f.ed.translate.result;
  ASSERT_EQ(r.attribute_count, 5);
  const uint8_t expected[] = {kAttrLetter, kAttrLetter, 0, kAttrLetter | kAttrNumber,
                              kAttrLetter | kAttrNumber};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(r.cell_attributes[k], expected[k]) << k;
  // The earlier line had ten cells, so a stale attribute of its sixth cell would show here.
  EXPECT_EQ(r.cell_attributes[5], 0);
}

// Both lines need the same fixture: ‹7› closes on the second only because the first left it open.
TEST(Grade2, ParenthesesCarryOverLines) {
  Grade2Fixture f;
  EXPECT_EQ(f.text("7A"), "(a");
  EXPECT_EQ(f.text("RUN7"), "run)");
}

TEST(Grade2, WordTranslationKeepsTrailingBlanks) {
  TranslateState st;
  EXPECT_EQ(translate_grade2_word(st, "AB  "), "about  ");
}

}  // namespace
}  // namespace tevo::test
