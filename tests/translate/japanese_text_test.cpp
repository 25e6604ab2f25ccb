// Japanese text with kanji into a braille draft: the sentences a transcriber would write.
#include "translate/japanese_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tevo {
namespace {

#ifdef TEVO_HAVE_MECAB

// Turns Japanese text into braille drafts and compares the cells, the proofreading marks and the
// places of errors. The dictionary tests share one analyzer, opened at its first use and kept in
// statics. Tests of sound text go through braille_lines(), which also expects no error; those that
// look at marks or errors call japanese_text_to_braille() themselves. One table must match
// sentence by sentence, the other only in the number right. The last test needs no dictionary and
// is built without MeCab too.
MorphAnalyzer& analyzer() {
  static MorphAnalyzer a;
  static const std::optional<std::string> error = open_analyzer(a);
  // The message after << is evaluated only when the expectation fails, so *error is not read while
  // the optional is empty.
  EXPECT_FALSE(error) << *error;
  return a;
}

std::vector<std::string> braille_lines(std::string_view text) {
  const BrailleDraft d = japanese_text_to_braille(analyzer(), text);
  // EXPECT does not stop the caller: after an error the lines still come back, perhaps none, so
  // check their count before indexing.
  EXPECT_FALSE(d.error) << d.error->text;
  return d.lines;
}

struct Sentence {
  const char* rule;
  const char* text;
  const char* braille;  // ASCII braille: 0x22 is dot 5, ' is dot 3
};

// The braille a transcriber writes for each sentence.
constexpr Sentence kSentences[] = {
    {"particle へ as エ, long vowel of the o row", "東京へ行きます。", "T3@[3F B<Z?4"},
    {"particles は and へ", "私は学校へ行った。", "'O\\' \"*1[3F B1O4"},
    {"を stays ヲ", "薬を飲む。", "%?H9 SY4"},
    {"は inside a greeting", "こんにちは", "[0LR'"},
    {"long vowel with う: オトーサン; with あ as written", "お父さんとお母さん", "IT3:0T I*A:0"},
    {"long vowel: コーエン; 言う as イウ", "公園でそう言う。", "[3F0\"Q W3 BC4"},
    {"long vowel with い as written: センセイ", "先生に教えてもらった。", "]0]BL I\\FQ )E1O4"},
    {"long vowels as written: オオサカ, エイガ", "子供たちが大阪で映画を見た。",
     "[\"T)OR\"* II:*\"Q FB\"*9 (O4"},
    {"う ending a verb is no long vowel", "思う。", "I)C4"},
    {"う of the volitional", "行こう。", "B[34"},
    {"auxiliary after て apart", "雨が降っています。", "A=\"* X1Q BZ?4"},
    {"ください after で apart", "薬を飲んでください。", "%?H9 S0\"Q %\"O:B4"},
    {"する attached to its noun", "毎日勉強しています。", "ZBLR \"&0@[3\\Q BZ?4"},
    {"です attached", "上手です。", "^W3\"?\"Q?4"},
    {"prefix attached", "お茶を飲む。", "I@O9 SY4"},
    {"ある of である apart", "猫である。", "P[\"Q AD4"},
    {"compound of two long parts apart", "国語辞典", "[%\"[ \"\\Q0"},
    {"compound with a short part together", "図書館員", "T@W*0B0"},
    {"compound the dictionary holds as one word, divided", "国立国会図書館", "[%HN [1*B T@W*0"},
    {"prefix and a short part joined, long parts apart", "新東京国際空港", "\\0T3@[3 [%:B %3[3"},
    {"katakana word keeps its marks", "コンピューターを買った。", "[0.X3O39 *1O4"},
    {"number sign and counter", "３人で読む。", "#CL0\"Q >Y4"},
    {"connector before a kana of a digit's cells", "1円です。", "#A-F0\"Q?4"},
    {"thousands in a number", "1,000円", "#A'JJJ-F0"},
    {"counters whose kana the number changes", "1本と3本と4本と10分と1,000本",
     "#A,!0T #C\"!0T #D!0T #AJ,X0T #A'JJJ\"!0"},
    {"a word of the dictionary starting with digits", "１月です。", "#A\"*N\"Q?4"},
    {"dates: a month ガツ, a day ニチ or カ", "1月4日に来た。3月20日、5月1日",
     "#A\"*N #D*L <O4  #C\"*N #BJ*; #E\"*N #ALR"},
    {"letters in capitals, connector before kana", "ＡＢＣを読む。", ";,,ABC-9 >Y4"},
    {"one capital", "Tokyo", ";,TOKYO"},
    {"comma and one blank", "雨が降り、風が吹いた。", "A=\"* XH; *\"]\"* XBO4"},
    {"full stop and two blanks", "雨だ。風だ。", "A=\"O4  *\"]\"O4"},
    {"brackets, particle after the closing one", "「はい」と言った。", "-UB-T B1O4"},
    {"parentheses", "本（ほん）", "!0 7!07"},
};

TEST(JapaneseText, SentencesComeOutAsATranscriberWritesThem) {
  int right = 0;
  for (const Sentence& s : kSentences) {
    const auto lines = braille_lines(s.text);
    // ASSERT ends the test at once, so lines[0] is not read when there is none, and the totals
    // after the loop go unrecorded.
    ASSERT_EQ(lines.size(), 1u) << s.text;
    EXPECT_EQ(lines[0], s.braille) << s.rule << ": " << s.text;
    right += lines[0] == s.braille ? 1 : 0;
  }
  RecordProperty("sentences_right", right);
  RecordProperty("sentences", static_cast<int>(std::size(kSentences)));
}

// Sentences of an ordinary book, not picked for any one rule. Not all come out right: the
// dictionary reads some words otherwise or holds a compound as one word. The count right may
// only go up.
constexpr Sentence kBookSentences[] = {
    {"", "日本語を勉強する。", "L!0\"[9 \"&0@[3?D4"},
    {"", "彼は本を読んでいる。", "*G' !09 >0\"Q BD4"},
    {"", "東京大学へ行く。", "T3@[3 \"OB\"*%F B%4"},
    {"", "駅まで歩いて行きました。", "F<Z\"Q ADBQ B<Z\\O4"},
    {"", "今日はとても暑いです。", "@[3' TQ) ANB\"Q?4"},
    {"", "父と母が話しています。", "RRT UU\"* UK\\Q BZ?4"},
    {"", "新しい車を買いたい。", "AOE\\B %DZ9 *BOB4"},
    {"", "電車で学校に通う。", "\"Q0@:\"Q \"*1[3L *>C4"},
    {"", "雨が降りそうだ。", "A=\"* XHW3\"O4"},
    {"", "私たちは図書館で本を読みました。", "'O\\OR' T@W*0\"Q !09 >(Z\\O4"},
    {"", "山田さんは医者です。", "/Z\"O:0' B@:\"Q?4"},
    {"", "道を歩く人が多い。", "(R9 AD% VT\"* IIB4"},
    {"", "夏休みに海へ行こう。", "KN/?(L C(F B[34"},
    {"", "彼女は「ありがとう」と言いました。", "*S^W' -AH\"*T3-T BBZ\\O4"},
    {"", "2時30分に会いましょう。", "#B\"\\#CJ,X0L ABZ@W34"},
};
// Out of fifteen: one miss passes, a second fails the test.
constexpr int kBookSentencesRight = 14;

TEST(JapaneseText, SentencesOfABookMostlyComeOutRight) {
  int right = 0;
  std::string misses;
  for (const Sentence& s : kBookSentences) {
    const auto lines = braille_lines(s.text);
    // The size is tested first, so lines[0] is read only when it exists. A sentence that gave no
    // lines counts as a miss but is not listed.
    const bool ok = lines.size() == 1 && lines[0] == s.braille;
    right += ok ? 1 : 0;
    if (!ok && !lines.empty()) misses += std::string(s.text) + " " + lines[0] + "\n";
  }
  RecordProperty("book_sentences_right", right);
  EXPECT_GE(right, kBookSentencesRight) << misses;
}

TEST(JapaneseText, OneBrailleLinePerSourceLine) {
  // \r\n is one line break, the empty line keeps its place, and the last \n starts no fourth line.
  EXPECT_EQ(braille_lines("雨だ。\r\n\n風だ。\n"),
            (std::vector<std::string>{"A=\"O4", "", "*\"]\"O4"}));
  // A byte-order mark is not text; a blank at the start of a line indents the paragraph.
  EXPECT_EQ(braille_lines("\xEF\xBB\xBF　雨だ。"), (std::vector<std::string>{"  A=\"O4"}));
}

TEST(JapaneseText, TextWithoutJapaneseIsLettersAndNumbers) {
  // The capital H adds a comma after the letter sign, the small w takes the letter sign alone, and
  // 1, 2, 3 are A, B, C after the number sign.
  EXPECT_EQ(braille_lines("Hello world 123"), (std::vector<std::string>{";,HELLO ;WORLD #ABC"}));
}

// Letters take the signs that typing them in the editor gives: after a word begun in capitals
// a small letter has the letter sign again.
TEST(JapaneseText, LettersTakeTheSignsTypingGives) {
  // Two capitals in a row double the comma, giving ;,,AB before the c. In AbC the single comma
  // covers just the A, so b needs no new sign and C takes its own comma.
  EXPECT_EQ(braille_lines("ABc AbC"), (std::vector<std::string>{";,,AB;C ;,AB,C"}));
}

TEST(JapaneseText, PlacesToProofreadAreListedByLineAndColumn) {
  const BrailleDraft d = japanese_text_to_braille(analyzer(), "雨だ。\n今年の10人に彁を見た。\n");
  ASSERT_FALSE(d.error);
  ASSERT_EQ(d.lines.size(), 2u);
  // The unknown word stands as full cells, findable in the editor.
  EXPECT_NE(d.lines[1].find(kUnreadCell), std::string::npos) << d.lines[1];
  bool people = false, unknown = false;
  for (const ProofMark& m : d.marks) {
    EXPECT_EQ(m.line, 2);
    // Columns count characters, not bytes: 人 is the sixth character of its line and 彁 the eighth,
    // though in UTF-8 人 starts at byte 12.
    if (m.word == "人") people = m.kind == ProofKind::several_readings && m.column == 6;
    if (m.word == "彁") unknown = m.kind == ProofKind::unknown_reading && m.column == 8;
  }
  EXPECT_TRUE(people) << proof_report(d, "");
  EXPECT_TRUE(unknown);
  const std::string report = proof_report(d, "book.txt");
  EXPECT_NE(report.find("book.txt:2:8: reading not known: 彁"), std::string::npos) << report;
}

TEST(JapaneseText, BadInputIsReportedWithItsPlace) {
  struct Case {
    const char* what;
    std::string text;
    long line, column;
  };
  // The place is that of the first byte of the bad sequence, counted in characters: あ is column 1,
  // so the stray 0x80 after it is column 2, and the cut-off character after あい is column 3. An
  // empty file has no place, hence 0, 0.
  const Case cases[] = {
      {"a stray continuation byte", "雨だ。\nあ\x80い", 2, 2},
      {"a cut-off character", "あい\xE3\x81", 1, 3},
      {"an overlong form", "\xC0\xAF", 1, 1},
      {"a surrogate", "あ\xED\xA0\x80", 1, 2},
      {"an empty file", "", 0, 0},
  };
  for (const Case& c : cases) {
    const BrailleDraft d = japanese_text_to_braille(analyzer(), c.text);
    ASSERT_TRUE(d.error) << c.what;
    EXPECT_EQ(d.error->line, c.line) << c.what;
    EXPECT_EQ(d.error->column, c.column) << c.what;
    // No partial draft: the sound first line of the first case is dropped too.
    EXPECT_TRUE(d.lines.empty()) << c.what;
  }
}

TEST(JapaneseText, AMegabyteLineComesOutWhole) {
  std::string line;
  const std::string sentence = "雨が降っています。";
  while (line.size() < 1024 * 1024) line += sentence;
  const auto lines = braille_lines(line);
  ASSERT_EQ(lines.size(), 1u);
  const std::string cells = "A=\"* X1Q BZ?4";
  const size_t count = line.size() / sentence.size();
  // The sentence is 27 bytes, so the loop stops at 38837 copies. Each gives 13 cells and the two
  // blanks after a full stop, except that the last stop has no blanks: 38837 * 15 - 2 = 582553.
  EXPECT_EQ(lines[0].size(), count * (cells.size() + 2) - 2);
  EXPECT_EQ(lines[0].substr(lines[0].size() - cells.size()), cells);
}

#endif  // TEVO_HAVE_MECAB

TEST(JapaneseText, AMissingDictionaryNamesThePackage) {
  MorphAnalyzer a;
  const auto error = open_analyzer(a, "/nonexistent/mecab-dictionary");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find(std::string(kJapaneseDictionaryPackage)), std::string::npos) << *error;
  // The analyzer that failed to open is used all the same: the conversion has to answer with an
  // error.
  const BrailleDraft d = japanese_text_to_braille(a, "雨だ。");
  EXPECT_TRUE(d.error);
}

}  // namespace
}  // namespace tevo
