/*
 * Tests the braille notation rules on single lines, the rule for the gap at a line break, and the
 * command that stops at each faulty place. check_line and check_wrap_gap answer a column counted
 * from 1, or 0 when there is nothing to report, so a table row needs only its text and one number.
 * CheckText is tested through the cursor it leaves behind, because each call goes on from where
 * the one before stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/handlers.h"
#include "editor/line_list.h"
#include "editor/search.h"
#include "platform/cp932.h"
#include "support/document_builder.h"
#include "support/message_capture.h"

namespace tevo {
namespace {

using Lines = std::vector<std::string>;

struct Checked : test::DocumentEditor {
  explicit Checked(const Lines& lines, bool check_u = false, bool check_long_vowel = false) {
    ed.settings.page_lines_on = 0;
    ed.settings.check_u = check_u;
    ed.settings.check_long_vowel = check_long_vowel;
    test::build_document(ed, lines);
  }
};

// Each rule with a line that trips it (the column reported) and one that passes (0).
TEST(NotationCheck, EachCellRuleTripsAndPasses) {
  struct Case {
    const char* what;
    std::string line;
    bool check_u;
    bool check_long_vowel;
    int expected;
  };
  // The column reported depends on the fault. In "A4 B" the full stop is cell 2 and the answer is
  // 3, the first blank of a gap of the wrong length; in "A4B" there is no gap, so the answer is
  // the stop's own column 2. A doubled mark is reported at the second one.
  const std::vector<Case> cases = {
      {"doubled voiced mark", "A\"\"B", false, false, 3},
      {"one voiced mark", "A\"*", false, false, 0},
      {"a cell that cannot stand there", "A\"B", false, false, 2},
      {"he at a word end", "A&", false, false, 2},
      {"he before no", "A&S", false, false, 2},
      {"he inside a word", "A&A", false, false, 0},
      {"be (voiced he)", "A\"&", false, false, 0},
      {"ha at a word end", "AU B", false, false, 2},
      {"ha before a comma", "AU;", false, false, 2},
      {"ha inside a word", "AUA", false, false, 0},
      {"ba (voiced ha)", "A\"U", false, false, 0},
      {"full stop, two blanks", "A4  B", false, false, 0},
      {"full stop, one blank", "A4 B", false, false, 3},
      {"full stop, three blanks", "A4   B", false, false, 3},
      {"full stop at the end", "A4", false, false, 0},
      {"full stop before a cell", "A4B", false, false, 2},
      {"full stop starting a sign", "A4-B", false, false, 0},
      {"comma, two blanks inside a line", "A;  B", false, false, 3},
      {"comma, one blank", "A; B", false, false, 0},
      {"comma before the connector", "A;-B", false, false, 0},
      {"u after ko, check on", "[C", true, false, 2},
      {"u after ko, checks off", "[C", false, false, 0},
      {"u after o-mo", "I)C", true, false, 0},
      {"u after mo alone", "A)C", true, false, 3},
      {"u after ka", "*C", true, false, 0},
      {"u at a word end", "C", true, false, 1},
      {"u through the long-vowel check", "[C", false, true, 2},
      {"long vowel after ka", "*3", false, true, 2},
      {"long vowel after ko", "[3", false, true, 0},
      {"long vowel, check off", "*3", false, false, 0},
      {"contracted sound, then u", "@*C", false, false, 3},
      {"contracted sound, o-u", "@OC", false, false, 0},
      {"one blank of indent", " AB", false, false, 2},
      {"two blanks of indent", "  AB", false, false, 0},
      {"dots 2 6 before u", "A5AC", false, false, 4},
      {"dots 2 6 making a sign", "A55", false, false, 0},
  };
  for (const Case& c : cases) {
    Checked t({c.line}, c.check_u, c.check_long_vowel);
    EXPECT_EQ(check_line(t.ed, 1), c.expected) << c.what << ": " << c.line;
  }
}

TEST(NotationCheck, TheLineBreakRule) {
  struct Case {
    const char* what;
    Lines lines;
    int expected;  // the column on line 1, or 0
  };
  const std::string stop_line = std::string(20, 'A') + "4";  // 21 cells ending in a full stop
  const std::string long_line = std::string(28, 'A');
  // The lengths are chosen around a width of 32 cells. After the 21 cells of stop_line come two
  // blanks, so nine more cells end exactly at 32 and the word could have started at column 24; ten
  // would need 33. After long_line one blank is enough: 28 + 1 + 3 = 32, with the word at column
  // 30.
  const std::vector<Case> cases = {
      {"a word that fits after the full stop", {stop_line, "BBBBBBBBB C"}, 24},
      {"a word too long to fit", {stop_line, "BBBBBBBBBB C"}, 0},
      {"after a word, one blank", {long_line, "BBB"}, 30},
      {"the next line is a paragraph", {long_line, "  BB"}, 0},
      {"the next line is empty", {long_line, " "}, 0},
  };
  for (const Case& c : cases) {
    Checked t(c.lines);
    EXPECT_EQ(check_wrap_gap(t.ed, false, 1), c.expected) << c.what;
    EXPECT_EQ(check_wrap_gap(t.ed, true, 1), 0) << c.what << ": never on a page-number line";
  }
}

TEST(NotationCheck, TheCommandStopsAtEachPlaceInTurnThenReportsTheEnd) {
  // The lines after the first are paragraphs, so the line-break rule has nothing to say.
  Checked t({"AU B", "  CD", "  AU B"});
  test::MessageCapture messages(t.ed);
  t.ed.doc.cursor_column = 1;
  CheckText(t.ed);  // the scan starts at the cell after the cursor
  EXPECT_EQ(t.ed.doc.current_line_no, 1);
  EXPECT_EQ(t.ed.doc.cursor_column, 2);
  CheckText(t.ed);
  EXPECT_EQ(t.ed.doc.current_line_no, 3);
  EXPECT_EQ(t.ed.doc.cursor_column, 4);
  CheckText(t.ed);
  EXPECT_EQ(t.ed.doc.current_line_no, 3) << "the end puts the cursor back";
  EXPECT_EQ(t.ed.doc.cursor_column, 4);
  // The line pointer and the line number are kept separately, so a correct number alone does not
  // show that the position was put back.
  EXPECT_EQ(t.ed.doc.current_line, line_at(t.ed, 3));
  ASSERT_FALSE(messages.plain.empty());
  EXPECT_EQ(messages.plain.back(), sj("ﾁｪｯｸ ｼｭｰﾘｮｰ"));
}

}  // namespace
}  // namespace tevo
