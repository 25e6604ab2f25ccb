#include "translate/back_translate.h"

#include <gtest/gtest.h>

#include "translate_support.h"

namespace tevo::test {
namespace {

struct Case {
  const char* cells;
  const char* mixed;  // kana_mode 2: indicators shown as braille
  const char* ink;    // kana_mode 4: indicators left out
};

// Japanese view (kana_view 2), one line at a time from a fresh state, blanks as 　.
const Case kCases[] = {
    // number sign, decimal point, thousands mark, arithmetic
    {"#AB", "‹#›１２", "１２"},
    {"#A1B", "‹#›１．２", "１．２"},
    {"#A4B", "‹#›１．い", "１．い"},
    {"#A'BCD", "‹#›１，２３４", "１，２３４"},
    {"#A'B", "‹#›１わい", "１わい"},
    {"#J", "‹#›０", "０"},
    {"#A5#B", "‹#›１＋‹#›２", "１＋２"},
    {"#C9#B", "‹#›３－‹#›２", "３－２"},
    {"#F3C", "‹#›６：３", "６：３"},
    {"#A#B", "‹#›１、２", "１、２"},
    {"#A33#B", "‹#›１＝＝‹#›２", "１＝＝２"},
    {"#A*#B", "‹#›１×‹#›２", "１×２"},
    {"#A/#B", "‹#›１／‹#›２", "１／２"},
    {"#A//#B", "‹#›１÷÷‹#›２", "１÷÷２"},
    {"#12", "＿１２", "＿１２"},
    {"#AB A", "‹#›１２　あ", "１２　あ"},
    // contracted, voiced and special sounds
    {"@*", "きゃ", "きゃ"},
    {"^*", "ぎゃ", "ぎゃ"},
    {".U", "ぴゃ", "ぴゃ"},
    {"5V", "ふぃ", "ふぃ"},
    {"4U", "ヴぁ", "ヴぁ"},
    {"\"*", "‹\"›が", "が"},
    {",U", "‹,›ぱ", "ぱ"},
    {"\"C", "‹\"›ヴ", "ヴ"},
    {"\"Z", "‹\"›○", "○"},
    // foreign letters and capitals
    {";A", "‹;›ａ", "ａ"},
    {";,A", "‹;›‹,›Ａ", "Ａ"},
    {";,,AB", "‹;›‹,›‹,›ＡＢ", "ＡＢ"},
    {";AB A", "‹;›ａｂ　あ", "ａｂ　あ"},
    {";@A", "‹;›‹@›α", "α"},
    {";.B", "‹;›‹.›Β", "Β"},
    {";.:", "‹;›‹.›Η", "Η"},
    {";@&", "‹;›‹@›χ", "χ"},
    // a foreign passage and its quotes
    {"8ABC0", "‹8›ａｂｃ‹0›", "‹8›ａｂｃ‹0›"},
    {"8A 8B0 C0", "‹8›ａ　“ｂ”　ｃ‹0›", "‹8›ａ　“ｂ”　ｃ‹0›"},
    {"8A\"*", "‹8›ａ‹\"›が", "‹8›ａが"},  // a voiced kana ends the passage
    // small tsu and dots
    {"111", "‥‥‥", "‥‥‥"},
    {"1", "っ", "っ"},
    {"A1A", "あっあ", "あっあ"},
    // paired marks
    {"-AI-", "「あお」", "「あお」"},
    {"-;AB- A", "「‹;›ａｂ」　あ", "「ａｂ」　あ"},
    {"-;AB-", "「‹;›ａｂ」", "「ａｂ」"},  // the line end closes it as a blank does
    {";A-B", "‹;›ａ－い", "ａ－い"},
    {"7A7", "（あ）", "（あ）"},
    {";-A-2", "『‹-›あ‹-›』", "『あ』"},
    {";'A,2", "〈‹'›あ‹,›〉", "〈あ〉"},
    {";7A72", "《‹7›あ‹7›》", "《あ》"},
    {"\"7A71", "〔‹7›あ‹7›〕", "〔あ〕"},
    {";AB2", "［ａｂ］", "［ａｂ］"},
    // other marks
    {"A6", "あ！", "あ！"},
    {"A5", "あ？", "あ？"},
    {"A4", "あ。", "あ。"},
    {"A3", "あー", "あー"},
    {"A33", "あ――", "あ――"},
    {"99", "‹9›☆", "☆"},
    {"9", "を", "を"},
    {"A;", "あ、", "あ、"},
    {"A\"", "あ・", "あ・"},
    {"[33O", "←‹3›‹3›→", "←→"},
    {"_", "／", "／"},
    // cells that cannot be read where they stand stay braille
    {"@", "‹@›", "‹@›"},
    {"2", "‹2›", "‹2›"},
};

class BackTranslateCases : public ::testing::TestWithParam<Case> {};

TEST_P(BackTranslateCases, MixedAndInkForms) {
  const Case& c = GetParam();
  for (int mode : {2, 4}) {
    TranslateFixture f;
    f.ed.settings.kana_view = 2;
    f.ed.settings.kana_mode = mode;
    EXPECT_EQ(f.read(c.cells), mode == 2 ? c.mixed : c.ink) << c.cells << " in kana_mode " << mode;
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, BackTranslateCases, ::testing::ValuesIn(kCases));

TEST(BackTranslate, CellwiseKanaShowsTheMarkApart) {
  const Case cases[] = {
      {"\"*", "か゛", "か゛"},
      {",U", "は゜", "は゜"},
      {"\"C", "う゛", "う゛"},
      {"\"O\"S", "た゛の", "た゛の"},  // ‹S› cannot be voiced: the sign stays a sign
      {"8A\"*", "‹8›ａか゛", "‹8›ａか゛"},
      {"8A\"W0", "‹8›ａ‹\"›ｗ‹0›", "‹8›ａｗ‹0›"},  // a letter in the passage takes no mark
  };
  for (const Case& c : cases) {
    for (int mode : {2, 4}) {
      TranslateFixture f;
      f.ed.settings.kana_mode = mode;
      f.ed.settings.cellwise_kana = 1;
      std::string expected = mode == 2 ? c.mixed : c.ink;
      if (std::string(c.cells) == "\"O\"S") expected = mode == 2 ? "た゛‹\"›‹S›" : "た゛‹\"›‹S›";
      EXPECT_EQ(f.read(c.cells), expected) << c.cells;
    }
  }
}

TEST(BackTranslate, KanaModeOneReadsAsTheMixedForm) {
  TranslateFixture one, two;
  one.ed.settings.kana_mode = 1;
  two.ed.settings.kana_mode = 2;
  for (const char* line : {"#AB", "\"*", ";,A"}) EXPECT_EQ(one.read(line), two.read(line)) << line;
}

TEST(BackTranslate, UnreadableCellsAreMarked) {
  TranslateFixture f;
  f.read(",AB");  // a capital sign outside letters: it and its letter stay braille, marked
  const auto& r = f.ed.translate.result;
  EXPECT_EQ(readable(r), "‹,›‹A›い");
  ASSERT_EQ(r.attribute_count, 3);
  EXPECT_EQ(r.cell_attributes[0], kAttrUnreadable);
  EXPECT_EQ(r.cell_attributes[1], kAttrUnreadable);
  EXPECT_EQ(r.cell_attributes[2], 0);
}

TEST(BackTranslate, AttributesTellLettersAndNumbers) {
  TranslateFixture f;
  f.read(";A #B");
  const auto& r = f.ed.translate.result;
  ASSERT_EQ(r.attribute_count, 5);
  EXPECT_EQ(r.cell_attributes[1] & kAttrLetter, kAttrLetter);
  EXPECT_EQ(r.cell_attributes[2], 0);
  EXPECT_EQ(r.cell_attributes[4] & kAttrNumber, kAttrNumber);
}

TEST(BackTranslate, JapaneseEnglishViewReadsCapitalWords) {
  TranslateFixture je;
  je.ed.settings.kana_view = 3;
  je.ed.settings.kana_mode = 3;
  EXPECT_EQ(je.read(",ABC A"), "‹,›Ａｂｃ　ａ");  // the letters run on after the blank
  TranslateFixture word;
  word.ed.settings.kana_view = 3;
  word.ed.settings.kana_mode = 3;
  EXPECT_EQ(word.read(";AB A"), "‹;›ａｂ　あ");  // an English word ends at the blank
}

TEST(BackTranslate, JapaneseEnglishViewForms) {
  const Case cases[] = {
      {"#A;B A", "‹#›１‹;›ｂ　あ", "１ｂ　あ"},  // after a number the sign begins an English word
      {";AB A", "‹;›ａｂ　あ", "ａｂ　あ"},
      {",AB A", "‹,›Ａｂ　ａ", "Ａｂ　ａ"},
  };
  for (const Case& c : cases) {
    for (int mode : {3, 5}) {
      TranslateFixture f;
      f.ed.settings.kana_view = 3;
      f.ed.settings.kana_mode = mode;
      EXPECT_EQ(f.read(c.cells), mode == 3 ? c.mixed : c.ink)
          << c.cells << " in kana_mode " << mode;
    }
  }
}

TEST(BackTranslate, PassagesAndBracketsCarryToTheNextLine) {
  TranslateFixture f;
  EXPECT_EQ(f.read("8AB"), "‹8›ａｂ");
  EXPECT_EQ(f.read("C0 A"), "ｃ‹0›　あ");
  EXPECT_EQ(f.read("-A"), "「あ");
  EXPECT_EQ(f.read("I-"), "お」");
  reset_back_translation(f.ed.translate);
  EXPECT_EQ(f.read("C0"), "うん");
}

TEST(BackTranslate, LineEndFillFollowsTheCellGrid) {
  struct FillCase {
    int cell_grid;
    int no_underline;
    const char* text;
  };
  const FillCase cases[] = {
      {0, 1, "あ　い　　◇"},  {0, 0, "あ　い＿＿◇"},    {1, 1, "あ‹ ›い　　◇"},
      {1, 0, "あ‹ ›い＿＿◇"}, {2, 0, "あ‹ ›い‹ ›‹ ›◇"},
  };
  for (const FillCase& c : cases) {
    TranslateFixture f;
    f.ed.settings.cells_per_line = 5;
    f.ed.settings.cell_grid = c.cell_grid;
    f.ed.settings.no_underline = c.no_underline;
    f.ed.translate.output_purpose = FilePurpose::editing;
    f.ed.translate.no_end_marker = false;
    EXPECT_EQ(f.read("A B"), c.text) << "cell_grid " << c.cell_grid;
    const auto& r = f.ed.translate.result;
    EXPECT_EQ(r.fill_count, 2);
    EXPECT_EQ(r.attribute_count, 5);
    EXPECT_EQ(r.cell_attributes[4], 0);
  }
}

TEST(BackTranslate, OutputsForTextPrintAndSearchAreNotFilled) {
  for (FilePurpose purpose : {FilePurpose::printing, FilePurpose::kana_text, FilePurpose::search}) {
    TranslateFixture f;
    f.ed.translate.output_purpose = purpose;
    f.ed.translate.no_end_marker = false;
    f.ed.translate.line_end_mark = line_end_mark_unit(true);
    EXPECT_EQ(f.read("A"), "あ◆") << static_cast<int>(purpose);
  }
}

}  // namespace
}  // namespace tevo::test

namespace tevo::test {
namespace {

TEST(BackTranslate, GradeTwoModeOneKeepsLettersOn) {
  TranslateFixture f;
  f.ed.settings.grade2_mode = 1;
  f.ed.settings.kana_view = 3;
  f.ed.settings.kana_mode = 3;
  EXPECT_EQ(f.read("AB"), "ａｂ");
  EXPECT_EQ(f.read("A!"), "ａ‹!›");  // a kana cell cannot be read among letters
  EXPECT_EQ(f.read(",A"), "‹,›Ａ");
}

TEST(BackTranslate, PassageMarksOfTheJapaneseEnglishViews) {
  for (int mode : {3, 5}) {
    TranslateFixture f;
    f.ed.settings.kana_view = 3;
    f.ed.settings.kana_mode = mode;
    EXPECT_EQ(f.read(";-'A,-2"), mode == 3 ? "‹;›‹-›‹'›あ‹,›‹-›‹2›" : "あ");
    EXPECT_FALSE(f.ed.translate.carry.passage_mark_open);
  }
}

TEST(BackTranslate, NothingBeyondTheLineEndIsRead) {
  using namespace std::string_literals;
  TranslateFixture f;
  // A prefix as the last cell: the cells after the NUL must not combine with it.
  EXPECT_EQ(f.read("@\0*"s), "‹@›");
  EXPECT_EQ(f.read("#\0AB"s), "‹#›");
  EXPECT_EQ(f.read("A\x7F@*"s), "あ");  // a byte that is not a cell ends the line
  TranslateFixture g2;
  g2.ed.settings.grade2_mode = 2;
  EXPECT_EQ(g2.read("S.S\0 A"s), "sless");
}

}  // namespace
}  // namespace tevo::test
