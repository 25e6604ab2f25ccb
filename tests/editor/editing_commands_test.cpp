/*
 * Runs the cursor, deletion and editing commands on small documents and compares the text, the
 * cursor and the memories of deleted text with expected results. Many tests are tables: each row
 * gets a document of its own, puts the cursor in place, calls a command through a function pointer
 * and states the outcome. Expected texts end in " " because a document keeps an empty end line,
 * stored as one blank. Deleted cells are counted in ed.edit and deleted lines in ed.doc, so the
 * two memories are checked apart. Keys and time come from a simulated keyboard and clock, which
 * lets scrolling pauses be checked to the millisecond.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/handlers.h"
#include "editor/line_list.h"
#include "platform/cp932.h"
#include "platform/keyboard.h"
#include "support/document_builder.h"
#include "ui/messages.h"

namespace tevo {
namespace {

using test::build_document;
using test::document_problems;
using test::DocumentEditor;
using test::dump_document;
using Lines = std::vector<std::string>;

const std::string kFull = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF";  // 32 cells

// A document without page-number lines, the cursor on `line` (row = line) in `column`.
struct Doc : DocumentEditor {
  Doc(const Lines& lines, long line = 1, int column = 1) {
    // Without page-number lines a test's line numbers follow its list of texts, and no move steps
    // over a line.
    ed.settings.page_lines_on = 0;
    build_document(ed, lines);
    at(line, column);
  }
  // The pointer, the line number and the row are set together. top_line is not touched, so a test
  // that depends on the top of the screen sets it after this call.
  void at(long line, int column) {
    ed.doc.current_line = line_at(ed, line);
    ed.doc.current_line_no = line;
    ed.doc.cursor_row = static_cast<int>(line);
    ed.doc.cursor_column = column;
  }
  std::string text() const { return ed.doc.current_line->text; }
  long line() const { return ed.doc.current_line_no; }
  int column() const { return ed.doc.cursor_column; }
};

using Command = void (*)(Editor&);

TEST(CursorCommands, MovesAcrossLineEndsAndDocumentEnds) {
  struct Case {
    const char* what;
    int word_wrap;
    long line;
    int column;
    Command command;
    long line_after;
    int column_after;
  } cases[] = {
      {"right from the last cell, wrap off", 0, 1, 32, CursorRight, 2, 1},
      {"right from the last cell, wrap on", 1, 1, 32, CursorRight, 1, 33},
      {"right past the column after it", 1, 1, 33, CursorRight, 2, 1},
      {"right at the limit of the end line", 1, 3, 33, CursorRight, 3, 33},
      {"left in column 1 of the first line", 1, 1, 1, CursorLeft, 1, 1},
      {"left from column 1", 1, 2, 1, CursorLeft, 1, 32},
      {"line end after three cells", 1, 2, 1, LineEnd, 2, 5},
      {"line end of a full line", 1, 1, 1, LineEnd, 1, 32},
      {"line start", 1, 2, 4, LineStart, 2, 1},
  };
  for (const auto& c : cases) {
    Doc t({kFull, "ABC"}, c.line, c.column);
    t.ed.settings.word_wrap = c.word_wrap;
    c.command(t.ed);
    EXPECT_EQ(t.line(), c.line_after) << c.what;
    EXPECT_EQ(t.column(), c.column_after) << c.what;
  }
}

TEST(CursorCommands, PageNumberLinesAreSteppedOverDownwardsAndFromColumnOne) {
  DocumentEditor t;
  Lines lines = test::numbered_lines(40);
  build_document(t.ed, lines);
  auto at = [&](long line, int column) {
    t.ed.doc.current_line = line_at(t.ed, line);
    t.ed.doc.current_line_no = line;
    t.ed.doc.cursor_row = 10;
    t.ed.doc.cursor_column = column;
  };
  at(22, 5);
  CursorDown(t.ed);
  EXPECT_EQ(t.ed.doc.current_line_no, 24);
  at(24, 5);
  CursorUp(t.ed);
  EXPECT_EQ(t.ed.doc.current_line_no, 23);
  at(24, 1);
  CursorLeft(t.ed);
  EXPECT_EQ(t.ed.doc.current_line_no, 22);
  EXPECT_EQ(t.ed.doc.cursor_column, 32);
}

// The words of the first line start in columns 1, 4 and 8, which are the places the moves within
// it must reach.
TEST(CursorCommands, WordMoves) {
  struct Case {
    long line;
    int column;
    Command command;
    long line_after;
    int column_after;
  } cases[] = {
      {1, 1, WordRight, 1, 4},                          // to the next word
      {1, 5, WordRight, 1, 8},                          // from inside a word, over two blanks
      {1, 9, WordRight, 2, 1},                          // no word follows: the next line
      {1, 9, WordLeft, 1, 8},                           // to the start of the word
      {1, 8, WordLeft, 1, 4},  {1, 2, WordLeft, 1, 1},  // the start of the first line
      {2, 1, WordLeft, 1, 8},                           // from column 1 to the last word above
      {2, 4, WordLeft, 2, 1},
  };
  for (const auto& c : cases) {
    Doc t({"AB CD  EF", "GH"}, c.line, c.column);
    c.command(t.ed);
    EXPECT_EQ(t.line(), c.line_after) << c.line << ":" << c.column;
    EXPECT_EQ(t.column(), c.column_after) << c.line << ":" << c.column;
  }
}

TEST(CursorCommands, ScreenMovesNeverLeaveTheDocument) {
  struct Case {
    long line;
    Command command;
    long line_after;
  } cases[] = {
      {5, ScreenBack, 1},
      {30, ScreenBack, 8},
      {30, ScreenForward, 52},
      {90, ScreenForward, 100},
  };
  for (const auto& c : cases) {
    Doc t(test::numbered_lines(100));
    t.at(c.line, 1);
    t.ed.doc.cursor_row = 1;
    t.ed.doc.top_line = t.ed.doc.current_line;
    c.command(t.ed);
    EXPECT_EQ(t.line(), c.line_after) << c.line;
    EXPECT_GE(t.ed.doc.cursor_row, 1);
    EXPECT_EQ(document_problems(t.ed), "") << c.line;
  }
  Doc one({});  // only the end line
  ScreenBack(one.ed);
  EXPECT_EQ(one.line(), 1);
  ScreenForward(one.ed);
  EXPECT_EQ(one.line(), 1);
}

TEST(CursorCommands, AutoScrollFollowsTheSpeedDigitUntilAnotherKey) {
  Doc t(test::numbered_lines(100));
  t.ed.edit.auto_scroll_speed = 8;  // a line every 400 ms
  t.keyboard.bios_key(0x03, '3', 1000).bios_key(platform::scan::esc, 0x1B, 9000);
  AutoScrollForward(t.ed);
  EXPECT_EQ(t.ed.edit.auto_scroll_speed, 3);  // 2400 ms a line from then on
  EXPECT_EQ(t.clock.now_ms(), 10800u);        // 3 lines at 400 ms, 4 at 2400 ms
  EXPECT_EQ(t.line(), 8);

  Doc fast(test::numbered_lines(100));  // speed 9: no waiting, to the end
  AutoScrollForward(fast.ed);
  EXPECT_EQ(fast.line(), 100);
  EXPECT_EQ(fast.clock.now_ms(), 0u);
}

TEST(CursorCommands, AutoScrollShowsEveryStepBeforeItsPause) {
  Doc t(test::numbered_lines(100));
  t.ed.edit.auto_scroll_speed = 8;
  t.keyboard.bios_key(platform::scan::esc, 0x1B, 1000);
  struct Shown {
    long line;
    uint64_t at_ms;
  };
  std::vector<Shown> shown;
  // The hook records the line together with the clock, so a step shown only after its pause would
  // appear here 400 ms late.
  t.keyboard.on_progress = [&] { shown.push_back({t.line(), t.clock.now_ms()}); };
  AutoScrollForward(t.ed);
  // Three steps at 0, 400 and 800 ms, each seen at once; the key stops the text at the third.
  ASSERT_EQ(shown.size(), 3u);
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].line, static_cast<long>(i) + 2);
    EXPECT_EQ(shown[i].at_ms, 400 * i);
  }
  EXPECT_EQ(t.line(), shown.back().line);

  Doc fast(test::numbered_lines(100));  // speed 9: every step seen too, none skipped
  std::vector<long> lines;
  fast.keyboard.on_progress = [&] { lines.push_back(fast.line()); };
  AutoScrollForward(fast.ed);
  ASSERT_EQ(lines.size(), 99u);
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], static_cast<long>(i) + 2);
}

// In column 1 the command works on the end of the line above. A full line loses its last cell, F,
// and the lower line stays where it is. A shorter line is joined with the lower one, with a blank
// between them, and the memory records a blank.
TEST(DeleteCommands, DeleteLeftFromColumnOne) {
  struct Case {
    Lines lines;
    Lines after;
    int column_after;
    BrailleCell recorded;
  } cases[] = {
      {{kFull, "GH"}, {kFull.substr(0, 31), "GH"}, 32, 'F'},  // under a full line
      {{"ABC", "GH"}, {"ABC GH"}, 4, ' '},                    // under a shorter line
  };
  for (const auto& c : cases) {
    Doc t(c.lines, 2, 1);
    DeleteLeft(t.ed);
    Lines expected = c.after;
    expected.push_back(" ");
    EXPECT_EQ(dump_document(t.ed), expected) << c.lines[0];
    EXPECT_EQ(t.line(), 1);
    EXPECT_EQ(t.column(), c.column_after);
    ASSERT_EQ(t.ed.edit.deleted_cell_count, 1);
    EXPECT_EQ(t.ed.edit.deleted_cells[0].cell, c.recorded);
  }
}

// Each restore takes the newest cell. DeleteChar removes A, B, C, so C, B, A come back, each in
// front of the last, and the cursor stays in column 1. DeleteLeft removes C, B, A, so A, B, C come
// back and the cursor moves past each, ending in column 4.
TEST(DeleteCommands, DeletedCellsComeBackInTheirOrder) {
  struct Case {
    Command remove;
    int column;
    int column_after_restore;
  } cases[] = {{DeleteChar, 1, 1}, {DeleteLeft, 4, 4}};
  for (const auto& c : cases) {
    Doc t({"ABC", "ZZ"}, 1, c.column);
    t.ed.settings.word_wrap = 0;
    for (int i = 0; i < 3; ++i) c.remove(t.ed);
    EXPECT_EQ(t.text(), " ");
    for (int i = 0; i < 3; ++i) DeletedRestore(t.ed);
    EXPECT_EQ(t.text(), "ABC");
    EXPECT_EQ(t.column(), c.column_after_restore);
    EXPECT_EQ(t.ed.edit.deleted_cell_count, 0);
  }
}

// Column 7 lies beyond the three cells, so the text stays and the cursor is pulled back to column
// 4, just after it. The recorded blank is then inserted like any other cell.
TEST(DeleteCommands, DeletingPastTheTextRecordsOneBlank) {
  Doc t({"ABC"}, 1, 7);
  DeleteChar(t.ed);
  EXPECT_EQ(t.text(), "ABC");
  EXPECT_EQ(t.column(), 4);
  ASSERT_EQ(t.ed.edit.deleted_cell_count, 1);
  EXPECT_EQ(t.ed.edit.deleted_cells[0].cell, ' ');
  t.ed.doc.cursor_column = 1;
  DeletedRestore(t.ed);
  EXPECT_EQ(t.text(), " ABC");
}

TEST(DeleteCommands, TheMemoryKeepsTheNewest256Cells) {
  Doc t({std::string(30, 'A')});
  for (int i = 0; i < 257; ++i) {
    // Each pass deletes the letter of its own number, so the letters left in the memory show which
    // passes it kept.
    t.ed.doc.current_line->text[0] = static_cast<char>('A' + i % 26);
    t.ed.doc.cursor_column = 1;
    DeleteChar(t.ed);
    // The line is put back to a single cell so that the next pass has one to delete.
    t.ed.doc.current_line->text[0] = 'A';
    t.ed.doc.current_line->text[1] = '\0';
  }
  EXPECT_EQ(t.ed.edit.deleted_cell_count, 256);
  EXPECT_EQ(t.ed.edit.deleted_cells[0].cell, 'B');    // the first ('A') was pushed out
  EXPECT_EQ(t.ed.edit.deleted_cells[255].cell, 'W');  // the 257th: 256 % 26 = 22
}

// Past the text, DeleteToLineStart removes the whole line, which therefore goes to the deleted
// lines. DeleteWord in column 5, inside CD, removes the whole word and one blank and leaves the
// cursor in column 4, where EF now starts. DeleteLine keeps the first line, so nothing is stored.
TEST(DeleteCommands, LinePartsAndWholeLines) {
  struct Case {
    const char* what;
    Lines lines;
    int column;
    Command command;
    Lines after;
    int column_after;
    long deleted_lines;
  } cases[] = {
      {"to line start", {"AB CD", "  EF"}, 4, DeleteToLineStart, {"CD", "  EF"}, 1, 0},
      {"to line start past the text",
       {"AB", "  EF", "GH"},
       6,
       DeleteToLineStart,
       {"AB", "GH"},
       1,
       1},
      {"to line end", {"AB CD", "  EF"}, 3, DeleteToLineEnd, {"AB", "  EF"}, 3, 0},
      {"word", {"AB CD EF", "  GH"}, 5, DeleteWord, {"AB EF", "  GH"}, 4, 0},
      {"first line kept", {"AB", "CD"}, 1, DeleteLine, {"AB", "CD"}, 1, 0},
  };
  for (const auto& c : cases) {
    // The std::string makes this a comparison of characters; two plain pointers would be compared
    // by address.
    Doc t(c.lines, c.what == std::string("to line start past the text") ? 2 : 1, c.column);
    c.command(t.ed);
    Lines expected = c.after;
    expected.push_back(" ");
    EXPECT_EQ(dump_document(t.ed), expected) << c.what;
    EXPECT_EQ(t.column(), c.column_after) << c.what;
    EXPECT_EQ(t.ed.doc.deleted_count, c.deleted_lines) << c.what;
    EXPECT_EQ(document_problems(t.ed), "") << c.what;
  }
}

// The text has 10 cells. In column 1 the whole line of 32 counts: centring leaves 11 cells on each
// side, and right alignment starts at 32 - 10 + 1 = 23. With the cursor in column 30, right
// alignment ends the text in column 29, just before it.
TEST(EditCommands, AlignPlacesTheTextByTheCursorColumn) {
  struct Case {
    Command command;
    int column;
    int first_cell_column;
  } cases[] = {
      {AlignCenter, 1, 12}, {AlignCenter, 20, 5}, {AlignLeft, 5, 5},
      {AlignLeft, 20, 1},   {AlignRight, 1, 23},  {AlignRight, 30, 20},
  };
  for (const auto& c : cases) {
    Doc t({"   ABCDEFGHIJ", "X"}, 1, c.column);
    c.command(t.ed);
    const std::string text = t.ed.doc.first_line->text;
    EXPECT_EQ(text.find('A') + 1, static_cast<size_t>(c.first_cell_column)) << c.column;
    // Start plus 9 is the column of the last letter, so this also shows that no blanks are stored
    // after the text.
    EXPECT_EQ(text.size(), static_cast<size_t>(c.first_cell_column + 9)) << c.column;
    EXPECT_EQ(t.line(), 2);  // the cursor moves down for the next line
  }
}

TEST(EditCommands, TabStops) {
  Doc t({"ABC DEF", "GH"}, 1, 1);
  // The table is indexed by the column itself, so entry 40 lies outside a line of 32 cells and
  // must not be found.
  t.ed.settings.tab_stops[40] = 1;  // kept from a wider document
  TabForward(t.ed);
  EXPECT_EQ(t.column(), 1);  // no stop within the 32 columns
  t.ed.doc.cursor_column = 66;
  TabStopToggle(t.ed);  // past the table: nothing is written
  EXPECT_EQ(t.ed.settings.tab_stops[65], 0);

  t.ed.doc.cursor_column = 6;
  TabStopToggle(t.ed);
  EXPECT_EQ(t.ed.settings.tab_stops[6], 1);
  t.ed.doc.cursor_column = 2;
  TabForward(t.ed);
  EXPECT_EQ(t.column(), 6);
  TabForward(t.ed);
  EXPECT_EQ(t.column(), 6);  // round to the same stop

  // TabIndent inserts the blanks even in overwrite mode: no cell is lost.
  t.ed.settings.insert_mode = 0;
  t.ed.doc.cursor_column = 1;
  // Five blanks fill columns 1 to 5, so the text starts at the stop in column 6.
  TabIndent(t.ed);
  EXPECT_STREQ(t.ed.doc.first_line->text, "     ABC DEF");
  EXPECT_EQ(t.line(), 2);

  // While the store is full no blank could be typed: the indentation stays.
  t.ed.doc.store_overflowed = true;
  t.at(1, 1);
  TabIndent(t.ed);
  EXPECT_STREQ(t.ed.doc.first_line->text, "     ABC DEF");
  EXPECT_EQ(t.line(), 2);
  t.ed.doc.store_overflowed = false;

  t.ed.doc.cursor_column = 7;  // no stop at or after column 7: only the move down
  TabIndent(t.ed);
  EXPECT_STREQ(t.ed.doc.first_line->next->text, "GH");
  EXPECT_EQ(t.line(), 3);
}

TEST(EditCommands, LineJumps) {
  struct Case {
    const char* what;
    long line;
    int column;
    Command command;
    long line_after;
    int column_after;
  } cases[] = {
      {"next paragraph", 1, 1, ParagraphForward, 3, 3},
      {"from its leading blanks, the same line", 3, 1, ParagraphForward, 3, 3},
      {"previous paragraph", 5, 3, ParagraphBack, 3, 3},
      {"next title", 1, 1, TitleForward, 4, 4},
      {"no title before: back where it was", 3, 4, TitleBack, 3, 4},
  };
  for (const auto& c : cases) {
    Doc t({"AB", "CD", "  EF", "   TITLE", "  GH"}, c.line, c.column);
    c.command(t.ed);
    EXPECT_EQ(t.line(), c.line_after) << c.what;
    EXPECT_EQ(t.column(), c.column_after) << c.what;
  }
  Doc t({"AB"}, 1, 1);
  TitleForward(t.ed);
  // The screen is read one byte per column, so the row is collected as bytes and the wanted
  // message is converted with sj() before the search.
  std::string row;
  for (int c = 0; c < 80; ++c) row += static_cast<char>(t.screen.at(message_row(t.ed), c).byte);
  EXPECT_NE(row.find(sj("タイトルが見つかりません")), std::string::npos);
}

TEST(EditCommands, NewLineSplitAndInsert) {
  Doc t({"AB CD"}, 2, 1);
  NewLine(t.ed);  // on the empty end line: a new end line, the cursor on it
  EXPECT_EQ(dump_document(t.ed), (Lines{"AB CD", " ", " "}));
  EXPECT_EQ(t.line(), 3);

  t.at(1, 4);
  // The cursor is on the C. The blank before it is not kept at the end of the first half, and the
  // cursor goes to the start of the second.
  SplitLine(t.ed);
  EXPECT_EQ(dump_document(t.ed), (Lines{"AB", "CD", " ", " "}));
  EXPECT_EQ(t.line(), 2);
  EXPECT_EQ(t.column(), 1);

  // The empty line goes in before CD and the cursor's line number stays 2, so the cursor is now on
  // the empty line.
  InsertLine(t.ed);
  EXPECT_EQ(dump_document(t.ed), (Lines{"AB", " ", "CD", " ", " "}));
  EXPECT_EQ(t.line(), 2);
  EXPECT_EQ(document_problems(t.ed), "");

  InsertToggle(t.ed);
  EXPECT_EQ(t.ed.settings.insert_mode, 0);
}

TEST(EditCommands, LineMemoryGivesStoredLinesBackNewestFirst) {
  Doc t({"AB", "CD", "EF"}, 1, 1);
  LineMemoryStore(t.ed);
  LineMemoryStore(t.ed);
  EXPECT_EQ(t.line(), 3);
  // CD comes back first, before EF, and then AB before that CD, so the two lines stand in their
  // old order again. Storing made copies, which is why the first AB and CD are still there.
  LineMemoryRecall(t.ed);
  LineMemoryRecall(t.ed);
  EXPECT_EQ(dump_document(t.ed), (Lines{"AB", "CD", "AB", "CD", "EF", " "}));
  EXPECT_EQ(t.ed.doc.deleted_count, 0);
}

TEST(EditCommands, PositionSwapReturnsByLineNumber) {
  Doc t(test::numbered_lines(50), 10, 4);
  PositionSave(t.ed);
  t.at(30, 2);
  PositionSwap(t.ed);
  EXPECT_EQ(t.line(), 10);
  EXPECT_EQ(t.column(), 4);
  // The swap saves the place it left, so the saved line is now 30.
  EXPECT_EQ(t.ed.doc.saved_position.line_no, 30);
}

TEST(EditCommands, EditingIsRefusedInAnInkOnlyView) {
  for (Command command : {DeleteChar, DeleteLeft, DeleteWord, DeleteLine, SplitLine, InsertLine,
                          DuplicateLine, AlignCenter, TabIndent, LineMemoryRecall}) {
    Doc t({"AB CD", "EF"}, 2, 2);
    t.ed.settings.ink_only_view = 1;
    const Lines before = dump_document(t.ed);
    command(t.ed);
    EXPECT_EQ(dump_document(t.ed), before);
  }
}

}  // namespace
}  // namespace tevo
