/*
 * Exercises how lines of 32 cells are broken and refilled: typing past the end moves the last word
 * down, reflow pulls words up from the following line, and a split cuts at the cursor. The tests
 * build a small document, run typed_cell, wrap_line or a reflow function, and compare the dumped
 * lines, cursor or beeps. The " " at the end of each dump is the empty line that closes the
 * document. An indented or empty line ends the paragraph above it, which the tests use to keep
 * later text from being pulled up. With page-number lines on, they stand 22 lines apart and have
 * to keep their places.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "editor/line_list.h"
#include "editor/typed_cell.h"
#include "editor/word_wrap.h"
#include "support/document_builder.h"

namespace tevo {
namespace {

using test::build_document;
using test::document_problems;
using test::DocumentEditor;
using test::dump_document;
using Lines = std::vector<std::string>;

// The editor holds the line pointer, line number, screen row and column as separate fields, so
// they are set together to agree. Using the line number as the row fits a document shown from its
// first line.
void put_cursor(Editor& ed, long line, int column) {
  ed.doc.current_line = line_at(ed, line);
  ed.doc.current_line_no = line;
  ed.doc.cursor_row = static_cast<int>(line);
  ed.doc.cursor_column = column;
}

std::string cells(int n, char c = 'A') {
  return std::string(static_cast<size_t>(n), c);
}

struct WrapEditor : DocumentEditor {
  WrapEditor() { ed.settings.page_lines_on = 0; }
};

TEST(WordWrap, TypingPastTheEndMovesTheLastWordAndTheCursorFollows) {
  // The first line is full: 26 + 1 + 5 = 32 cells. X turns its last word into BCDEFX, which moves
  // down whole; the blank before it is dropped and the cursor ends behind six cells, in column 7.
  // With no blank to break at, or with wrap off, only X moves and the cursor ends in column 2.
  struct Case {
    const char* what;
    int word_wrap;
    std::string line;
    Lines after;
    long cursor_line;
    int cursor_column;
  } cases[] = {
      {"last word", 1, cells(26) + " BCDEF", {cells(26), "BCDEFX", "NEXT", " "}, 2, 7},
      {"no blank", 1, cells(32), {cells(32), "X", "NEXT", " "}, 2, 2},
      {"wrap off", 0, cells(26) + " BCDEF", {cells(26) + " BCDEF", "X", "NEXT", " "}, 2, 2},
  };
  for (const auto& c : cases) {
    WrapEditor t;
    t.ed.settings.word_wrap = c.word_wrap;
    build_document(t.ed, {c.line, " NEXT"});
    put_cursor(t.ed, 1, 33);
    typed_cell(t.ed, 'X');
    auto lines = dump_document(t.ed);
    lines[2] = lines[2] == " NEXT" ? "NEXT" : lines[2];  // the indented line stays apart
    EXPECT_EQ(lines, c.after) << c.what;
    EXPECT_EQ(t.ed.doc.current_line_no, c.cursor_line) << c.what;
    EXPECT_EQ(t.ed.doc.cursor_column, c.cursor_column) << c.what;
    EXPECT_EQ(document_problems(t.ed), "") << c.what;
  }
}

// A listener does not see a line break: with a speech device each move of text to another
// line beeps once, the cut and the words pulled up after it.
TEST(WordWrap, ASpeechUserHearsEachMoveOfText) {
  // NEXT without indentation is joined to the BCDEFX that was moved down, which is a second move
  // and a second beep.
  struct Case {
    const char* what;
    int speech_device;
    std::string next;
    int beeps;
  } cases[] = {
      {"cut, next paragraph apart", 1, " NEXT", 1},
      {"cut and pulled up", 1, "NEXT", 2},
      {"no speech device", 0, "NEXT", 0},
  };
  for (const auto& c : cases) {
    WrapEditor t;
    // Message beeps are off, so that the count covers only moved text.
    t.ed.settings.beep_on_messages = 0;
    t.ed.settings.speech_device = c.speech_device;
    build_document(t.ed, {cells(26) + " BCDEF", c.next});
    put_cursor(t.ed, 1, 33);
    typed_cell(t.ed, 'X');
    EXPECT_EQ(t.speaker.beeps(), c.beeps) << c.what;
  }
  // Text pulled up after a deletion beeps too.
  WrapEditor t;
  t.ed.settings.speech_device = 1;
  build_document(t.ed, {"AB", "CD"});
  reflow_after_delete(t.ed);
  EXPECT_EQ(dump_document(t.ed), (Lines{"AB CD", " "}));
  EXPECT_EQ(t.speaker.beeps(), 1);
}

// A word goes up only if it fits together with the blanks before it: 10 cells and 2 blanks fill
// the room of 12, 11 and 2 would need 13, and 11 and 1 fit again.
TEST(WordWrap, BlanksAfterSentenceEndsDecideWhatIsPulledUp) {
  // The first line has 20 cells ending in `end`; room for 12 more cells.
  struct Case {
    // In these cases 4 is followed by two blanks unless one_space is set, 5 and 6 by two only when
    // two_after_mark is set, and B by one.
    char end;
    int one_space, two_after_mark;
    int word;
    bool pulled;
    int blanks;
  } cases[] = {
      {'4', 0, 1, 10, true, 2}, {'4', 0, 1, 11, false, 0}, {'4', 1, 1, 10, true, 1},
      {'4', 1, 1, 11, true, 1}, {'5', 0, 1, 10, true, 2},  {'6', 0, 1, 11, false, 0},
      {'5', 0, 0, 11, true, 1}, {'6', 0, 0, 11, true, 1},  {'B', 0, 1, 11, true, 1},
  };
  for (const auto& c : cases) {
    WrapEditor t;
    t.ed.settings.one_space_after_period = c.one_space;
    t.ed.settings.two_spaces_after_mark = c.two_after_mark;
    const std::string first = cells(19) + c.end;
    // ZZ keeps the second line from being emptied. It cannot follow the word up, because at most
    // one cell is left by then.
    build_document(t.ed, {first, cells(c.word, 'W') + " ZZ"});
    EXPECT_EQ(reflow_from(t.ed, t.ed.doc.first_line, 1), c.pulled);
    const std::string expected =
        c.pulled ? first + cells(c.blanks, ' ') + cells(c.word, 'W') : first;
    EXPECT_EQ(std::string(t.ed.doc.first_line->text), expected)
        << c.end << c.one_space << c.two_after_mark << c.word;
  }
}

TEST(WordWrap, PullingFillsLinesToTheParagraphEndAndDeletesEmptiedLines) {
  // Filling goes on past a line that can take nothing: BB would need 30 + 1 + 2 = 33 cells, so the
  // first line stays, yet DD is still pulled up behind CC. It stops at an indented line, so GH
  // behind it is not joined either.
  struct Case {
    const char* what;
    Lines lines;
    Lines after;
  } cases[] = {
      {"emptied lines go", {"AB", "CD", "EF GH", "IJ"}, {"AB CD EF GH IJ", " "}},
      {"indented line stays", {"AB", "CD", "  EF", "GH"}, {"AB CD", "  EF", "GH", " "}},
      {"empty line stays", {"AB", " ", "CD"}, {"AB", " ", "CD", " "}},
      {"full line passes words on", {cells(30), "BB CC", "DD"}, {cells(30), "BB CC DD", " "}},
  };
  for (const auto& c : cases) {
    WrapEditor t;
    build_document(t.ed, c.lines);
    reflow_from(t.ed, t.ed.doc.first_line, 1);
    EXPECT_EQ(dump_document(t.ed), c.after) << c.what;
    EXPECT_EQ(document_problems(t.ed), "") << c.what;
  }
}

TEST(WordWrap, WithWrapOffWordsAreJoinedAtTheBreakButNeverRunTogether) {
  WrapEditor t;
  t.ed.settings.word_wrap = 0;
  // BCD goes up without an added blank. EF would fit too, but stays below with its blank in front,
  // so the two words remain separate.
  build_document(t.ed, {cells(20), "BCD EF"});
  reflow_from(t.ed, t.ed.doc.first_line, 1);
  EXPECT_EQ(dump_document(t.ed), (Lines{cells(20) + "BCD", " EF", " "}));
}

TEST(WordWrap, AWrapIntoAPageNumberLinePutsTheTextAfterIt) {
  DocumentEditor t;
  Lines lines = test::numbered_lines(21);
  lines.push_back(cells(26) + " BCDEF");  // line 22, the last of page 1
  lines.push_back("#B");                  // page 2's page-number line
  lines.push_back(" TEXT");
  build_document(t.ed, lines);
  put_cursor(t.ed, 22, 33);
  typed_cell(t.ed, 'X');
  const auto after = dump_document(t.ed);
  ASSERT_EQ(after.size(), 26u);
  EXPECT_EQ(after[21], cells(26));
  EXPECT_EQ(after[22], "#B");
  EXPECT_EQ(after[23], "BCDEFX");
  EXPECT_EQ(after[24], " TEXT");
  EXPECT_EQ(t.ed.doc.current_line_no, 24);
  EXPECT_EQ(t.ed.doc.cursor_column, 7);
  EXPECT_EQ(document_problems(t.ed), "");
}

TEST(WordWrap, InsertedLinesKeepLaterPageNumberLinesInPlace) {
  DocumentEditor t;
  Lines lines;
  for (int i = 1; i <= 46; ++i) lines.push_back(" L" + std::to_string(i));  // indented: no reflow
  lines[0] = "#A";
  lines[22] = "#B";
  lines[44] = "#C";
  lines[4] = cells(26) + " BCDEF";  // line 5
  build_document(t.ed, lines);
  put_cursor(t.ed, 5, 33);
  typed_cell(t.ed, 'X');
  const auto after = dump_document(t.ed);
  ASSERT_EQ(after.size(), 48u);
  EXPECT_EQ(after[5], "BCDEFX");
  EXPECT_EQ(after[22], "#B");
  EXPECT_EQ(after[23], " L22");  // page 1's last line moved to page 2
  EXPECT_EQ(after[44], "#C");
  EXPECT_EQ(after[45], " L44");
  EXPECT_EQ(after[46], " L46");
  EXPECT_EQ(document_problems(t.ed), "");
}

TEST(WordWrap, ASplitCutsAtTheCursorAndIsNeverLeftPending) {
  // Column 4 is the C, so the blank before it is dropped at the cut; column 3 is that blank
  // itself, which then moves down with the text.
  struct Case {
    int column;
    Lines after;
    WrapResult result;
  } cases[] = {
      {4, {"AB", "CD EF", " "}, WrapResult::wrapped},
      {3, {"AB", " CD EF", " "}, WrapResult::wrapped},  // from the blank under the cursor
      {1,
       {" ", "AB CD EF", " "},
       WrapResult::wrapped},  // the emptied line is " ", ending the paragraph above
      {20, {"AB CD EF", " "}, WrapResult::unchanged},  // beyond the text
  };
  for (const auto& c : cases) {
    WrapEditor t;
    build_document(t.ed, {"AB CD EF"});
    put_cursor(t.ed, 1, c.column);
    t.ed.doc.split_request = true;
    EXPECT_EQ(wrap_line(t.ed), c.result) << c.column;
    // The request has to be cleared even when nothing was cut, or a later wrap would still find it
    // set.
    EXPECT_FALSE(t.ed.doc.split_request);
    EXPECT_EQ(dump_document(t.ed), c.after) << c.column;
  }
  // A split refused for lack of room is not carried over to the next typed cell.
  WrapEditor t;
  build_document(t.ed, {"AB CD EF"});
  put_cursor(t.ed, 1, 4);
  t.ed.doc.split_request = true;
  // The store takes no further line, so the cut fails; the key queued next answers the report.
  t.ed.doc.line_capacity = t.ed.doc.line_count;
  t.keyboard.bios_key(0x1C, 0x0D, 1000);
  EXPECT_EQ(wrap_line(t.ed), WrapResult::no_room);
  EXPECT_FALSE(t.ed.doc.split_request);
}

TEST(WordWrap, ReflowAfterDeleteLeavesAPageNumberLineAlone) {
  DocumentEditor t;
  build_document(t.ed, {"#A", "BC"});
  // Only the closing empty line follows BC, so there is nothing to pull up.
  EXPECT_FALSE(reflow_from(t.ed, t.ed.doc.first_line->next, 2));
  reflow_after_delete(t.ed);  // the current line is the page-number line
  EXPECT_EQ(dump_document(t.ed), (Lines{"#A", "BC", " "}));
  // With page-number lines off, #A is ordinary text and the same call joins the two lines.
  t.ed.settings.page_lines_on = 0;
  reflow_after_delete(t.ed);
  EXPECT_EQ(dump_document(t.ed), (Lines{"#A BC", " "}));
}

}  // namespace
}  // namespace tevo
