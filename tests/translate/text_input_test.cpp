#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/cp932.h"
#include "translate/kana_to_braille.h"
#include "translate/kana_to_braille_tables.h"
#include "translate/text_input.h"
#include "translate/text_input_support.h"
#include "translate/text_input_table.h"

namespace tevo {
namespace {

using test::TextInputEditor;

constexpr int kKana = 1, kRomaji = 2;

struct Case {
  int romaji;
  int level;
  const char* keys;   // UTF-8; half-width kana are typed on the kana keys
  const char* cells;  // the line afterwards
  int beeps = 0;      // the error signal is three
  // (an empty line is stored as one blank)
};

void run_cases(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    SCOPED_TRACE(std::string(c->keys) + (c->romaji == kRomaji ? " (romaji" : " (kana") +
                 ", level " + std::to_string(c->level) + ")");
    TextInputEditor te(c->romaji, c->level);
    te.type(sj(c->keys)).run();
    EXPECT_EQ(te.line(), c->cells);
    EXPECT_EQ(te.beeps(), c->beeps);
  }
}

TEST(TextInputTable, RangesAndRecordsAreWhereTheModesExpectThem) {
  EXPECT_EQ(text_input::kRecordCount, 461);
  // Romaji mode ends before the letters; kana mode starts at the punctuation.
  EXPECT_EQ(text_input::kTextInputRecords[text_input::kRomajiRange.end].key, "A");
  EXPECT_EQ(text_input::kRomajiRange.end, text_input::kRecordCount - 52);
  EXPECT_EQ(text_input::kTextInputRecords[text_input::kKanaRange.first].key, "!");
  for (const auto& e : text_input::kTextInputTable) {
    EXPECT_NE(e.key[0], 0);
    EXPECT_NE(e.cells[0], 0);
    // Cells are braille, or one modifier byte alone.
    if (is_halfwidth_kana(e.cells[0])) {
      EXPECT_EQ(e.cells[1], 0);
    } else {
      for (uint8_t c : e.cells) EXPECT_TRUE(c == 0 || (c >= 0x20 && c <= 0x5F)) << int(c);
    }
  }
}

TEST(TextInput, RomajiComposesSyllables) {
  const Case cases[] = {
      {kRomaji, 0, "KYA", "@*"},
      {kRomaji, 0, "kyakka", "@*1*"},  // small letters are romaji too
      {kRomaji, 0, "KKA", "1*"},       // the doubled consonant is the small tsu
      {kRomaji, 0, "NN", "0"},
      {kRomaji, 0, "NKA", "0*"},
      {kRomaji, 0, "N ", "0"},
      {kRomaji, 0, "NA", "K"},
      {kRomaji, 0, "NYA", "@K"},
      {kRomaji, 0, "SHI CHI TSU JA", "\\ R N ^:"},
      {kRomaji, 0, "GAPPA", "\"*1,U"},
      {kRomaji, 0, "KTA", "O"},  // K leads nowhere with T: T starts the syllable afresh
      {kRomaji, 0, "KI\bA", "A"},
      {kRomaji, 0,
       "K\x1b"
       "A",
       "A"},
      {kRomaji, 0, "KYI", " ", 3},  // a syllable that cannot be is refused
      {kRomaji, 0, "KYIKA", "*", 3},
      {kRomaji, 0, "KXA", " ", 3},  // X A is the small a, and nothing stands before it
      {kRomaji, 0, "ｶｷ", "*<"},     // the kana keys type in romaji mode as well
      {kRomaji, 0, "1.", "A4"},
      {kRomaji, 0, "\tab", "AB"},  // TAB switches to kana mode: letters are letters
  };
  run_cases(std::begin(cases), std::end(cases));
}

// A key carried into a unit after ﾝ is a unit by itself when it is one.
TEST(TextInput, TheKeyAfterNIsKeptWhenItIsAUnit) {
  const Case cases[] = {
      {kRomaji, 0, "HON.KA", "!04*"},
      {kRomaji, 0, "HON. KA", "!04 *"},
      {kRomaji, 0, "HON1", "!0A"},
      {kRomaji, 0, "HONKA", "!0*"},
  };
  run_cases(std::begin(cases), std::end(cases));
}

TEST(TextInput, KanaKeysAndModifiers) {
  const Case cases[] = {
      {kKana, 0, "ｷｬ", "@*"},      {kKana, 0, "ｶﾞ", "\"*"},     {kKana, 0, "ｶ~", "\"*"},
      {kKana, 0, "ﾊﾟ", ",U"},      {kKana, 0, "ｶﾞﾞ", "\"*", 3}, {kKana, 0, "ﾊﾟﾞ", ",U", 3},
      {kKana, 0, "ﾊﾞﾟ", "\"U", 3}, {kKana, 0, "ｱｬ", "A", 3},    {kKana, 0, "ｬ", " ", 3},
      {kKana, 0, "ﾐﾞ", "(", 3},    {kKana, 0, "abc", "ABC"},    {kKana, 0, "@1\\1^?", "A\"Z\"8"},
  };
  run_cases(std::begin(cases), std::end(cases));
}

// Every sound the kana writer knows as a pair comes out the same when its kana are typed.
TEST(TextInput, SmallKanaRewriteAsTheKanaWriterWrites) {
  for (const auto& pair : k2b::kPairs) {
    std::string kana = sj(pair.source);
    TextInputEditor te(kKana, 0);
    te.type(kana).run();
    EXPECT_EQ(te.line(), kana_to_braille(kana)) << pair.source;
    EXPECT_EQ(te.beeps(), 0) << pair.source;
  }
}

TEST(TextInput, IndicatorsByLevel) {
  const Case cases[] = {
      {kKana, 1, "12", "#AB"},
      {kKana, 2, "12ｱ", "#AB-A"},
      {kKana, 1, "12ｱ", "#ABA"},
      {kKana, 2, "12ｶ", "#AB*"},
      {kKana, 2, "1a", "#A;A"},
      {kKana, 2, "A1", ";,A#A"},
      {kKana, 1, "AA", ";,,AA"},  // a second capital doubles the sign
      {kKana, 1, "AAA", ";,,AAA"},
      {kKana, 1, "Ab", ";,AB"},
      {kKana, 1, "ab", ";AB"},
      {kKana, 2, "aｱ", ";A-A"},
      {kKana, 0, "a1", "AA"},
      {kKana, 2, "1.5", "#A1E"},  // the full stop in a number is the decimal point
      {kKana, 2, "1,5", "#A#E"},
      {kKana, 2, "ｱ､1", "A;#A"},  // after a comma that ends no number the digit has its sign
      {kKana, 2, "'95", "#'IE"},
      {kKana, 3, "ｱ｡ｲ", "A4  B"},
      {kKana, 3, "ｱ､ｲ", "A; B"},
      {kKana, 2, "ｱ｡ｲ", "A4B"},
      {kKana, 3, "12.", "#AB4"},  // a full stop in a number takes no blanks
      {kKana, 3, "Tokyo 2025.", ";,TOKYO #BJBE4"},
      {kKana, 3, "Go.ｱ", ";,GO4 A"},  // one blank after a full stop among letters
  };
  run_cases(std::begin(cases), std::end(cases));
}

TEST(TextInput, OneSpaceAfterPeriod) {
  TextInputEditor te(kKana, 3);
  te.t.ed.settings.one_space_after_period = 1;
  te.type(sj("ｱ｡ｲ")).run();
  EXPECT_EQ(te.line(), "A4 B");
}

// Inside a line: the indicators keep what follows readable, and the unit's cells stay
// together before them.
TEST(TextInput, TypingInsideALine) {
  const struct {
    int level;
    int insert_mode;
    const char* line;
    int column;
    const char* keys;
    const char* cells;
  } cases[] = {
      {2, 1, "#AB", 3, "ｱ", "#A-A#B"}, {2, 1, "#AB", 3, "ｷｬ", "#A@*#B"},
      {2, 0, "#AB", 3, "ｷｬ", "#A@*#"},  // the indicator stays in overwrite mode too
      {1, 1, "<B", 2, "ｬ", "@*B"},      // the kana grows into the line in insert mode
      {1, 0, "<B", 2, "ｬ", "@*"},       // and over it in overwrite mode
      {2, 1, "#A-C", 5, "ｨ", "#A5B"},   // the connector goes with the digit look
      {2, 1, "#A-C", 5, "ﾞ", "#A\"C"}, {2, 1, "A-C", 4, "ﾞ", "A-\"C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " " + c.keys);
    TextInputEditor te(kKana, c.level, c.line);
    te.t.ed.settings.insert_mode = c.insert_mode;
    te.t.ed.doc.cursor_column = c.column;
    te.type(sj(c.keys)).run();
    EXPECT_EQ(te.line(), c.cells);
    EXPECT_EQ(te.t.ed.settings.insert_mode, c.insert_mode);
  }
}

TEST(TextInput, TheInputMethodsTextIsTypedAsKana) {
  const struct {
    int romaji;
    int level;
    const char* text;  // full-width, as the input method sends it
    const char* cells;
  } cases[] = {
      {kKana, 0, "かっこ", "*1["},        {kRomaji, 0, "かっこ", "*1["},
      {kRomaji, 0, "ガッコウ", "\"*1[C"}, {kKana, 0, "きゃ", "@*"},
      {kKana, 0, "ぴゃ", ".U"},           {kKana, 0, "ヴァ", "4U"},
      {kKana, 2, "Ａ１", ";,A#A"},        {kRomaji, 2, "ａ", ";A"},
      {kKana, 0, "か※", "*"},  // what stands for no kana is left out
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TextInputEditor te(c.romaji, c.level);
    te.t.keyboard.console_text(sj(c.text), 10);
    te.run();
    EXPECT_EQ(te.line(), c.cells);
  }
}

}  // namespace
}  // namespace tevo

namespace tevo {
namespace {

// NFER held while a unit is typed makes it a short-text call: ｱ (the cell A) types short text
// 1, in place of the unit; the unit after NFER is released is text again.
TEST(TextInput, NferHeldMakesAShortTextCall) {
  TextInputEditor te(kKana, 2);
  te.t.ed.short_texts.texts[1] = "XY";
  te.t.keyboard.press(platform::scan::nfer, 10);
  te.type(sj("ｱ"));
  te.t.keyboard.release(platform::scan::nfer, 20);
  te.type(sj("ｲ"));
  te.run();
  EXPECT_EQ(te.line(), "XYB");
  EXPECT_EQ(te.beeps(), 0);
}

// What fits no rule sounds the error signal and leaves the line as it was.
TEST(TextInput, BadInputLeavesTheLineAsItWas) {
  const struct {
    int romaji;
    const char* keys;
  } cases[] = {
      {kRomaji, "KYI"}, {kRomaji, "MYE"}, {kKana, "ｬ"}, {kKana, "ﾞ"}, {kKana, "ﾟ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    TextInputEditor te(c.romaji, 2, "#AB;C");
    te.t.ed.doc.cursor_column = 3;  // after #A: a modifier finds the digit A before it
    te.type(sj(c.keys)).run();
    EXPECT_EQ(te.line(), "#AB;C");
    EXPECT_EQ(te.column(), 3);
    EXPECT_EQ(te.beeps(), 3);
    EXPECT_FALSE(te.t.ed.doc.document_modified);
  }
}

// Random keys in every mode and level: the document keeps its shape, no line holds more than
// its cells and nothing but braille cells goes in.
TEST(TextInput, RandomKeysKeepTheDocumentSound) {
  std::mt19937 rng(1606);
  std::string alphabet =
      "AEIOUYKNSTHMRWGZDBPFJVCLXQaeiknostuyz0123456789.,!\"#%&'()*+-/:;<=>?@[]^_{}~`\\ "
      "\b\b\t\x1d";
  for (int c = 0xA1; c <= 0xDF; ++c) alphabet += static_cast<char>(c);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> cell(0x20, 0x5F);
  for (int round = 0; round < 150; ++round) {
    std::string start;
    for (int k = static_cast<int>(rng() % 20); k > 0; --k) start += static_cast<char>(cell(rng));
    if (start.empty() || start.back() == ' ') start += 'A';
    TextInputEditor te(rng() % 2 ? kKana : kRomaji, static_cast<int>(rng() % 4), start);
    te.t.ed.settings.insert_mode = static_cast<int>(rng() % 2);
    te.t.ed.settings.one_space_after_period = static_cast<int>(rng() % 2);
    te.t.ed.doc.cursor_column = 1 + static_cast<int>(rng() % (start.size() + 1));
    std::string keys;
    for (int k = 0; k < 40; ++k) keys += alphabet[pick(rng)];
    SCOPED_TRACE("start \"" + start + "\" keys \"" + keys + "\"");
    te.type(keys);
    // And what an input method may send: any bytes, double-byte characters or not.
    std::string text;
    for (int k = static_cast<int>(rng() % 12); k > 0; --k) text += static_cast<char>(rng() % 256);
    te.t.keyboard.console_text(text, 10);
    te.run();
    ASSERT_EQ(test::document_problems(te.t.ed), "");
    for (const std::string& line : test::dump_document(te.t.ed)) {
      ASSERT_LE(static_cast<int>(line.size()), te.t.ed.settings.cells_per_line) << line;
      for (char ch : line) {
        ASSERT_TRUE(ch >= 0x20 && ch <= 0x5F) << static_cast<int>(static_cast<uint8_t>(ch));
      }
    }
  }
}

}  // namespace
}  // namespace tevo
