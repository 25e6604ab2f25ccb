/*
 * Feeds byte strings to the console and reads back the cells, attributes, cursor and modes of the
 * text screen it draws on, plus the beeps of a recording speaker. The strings mix CP932 text,
 * control characters and escape sequences. The console must give the same screen however its input
 * is cut up, and must keep the cursor on the screen even for random bytes.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/cp932.h"
#include "support/recording_speaker.h"
#include "support/screen_dump.h"
#include "support/virtual_clock.h"

namespace tevo::platform {
namespace {

using test::attribute_runs;
using test::screen_row;

// The order matters: members are built from top to bottom, and the speaker needs the clock as the
// console needs the screen and the speaker.
struct ConsoleTest : testing::Test {
  test::VirtualClock clock;
  test::RecordingSpeaker speaker{clock};
  TextScreen screen;
  Console console{screen, speaker};
};

TEST_F(ConsoleTest, WritesTextAtTheCursorWithControlsAndScrolling) {
  screen.attribute = 0x85;
  // CR returns to column 0, where X replaces a. LF goes down in column 1, y and z follow, BS steps
  // back so that Q replaces z, and TAB moves to column 8 for T.
  console.write("abc\rX\nyz\bQ\tT\a");
  EXPECT_EQ(screen_row(screen, 0), "Xbc");
  EXPECT_EQ(screen_row(screen, 1), " yQ     T");  // LF keeps the column
  // The eight cells with 85h are columns 1 to 8, so the cells passed by the tab take the current
  // attribute too.
  EXPECT_EQ(attribute_runs(screen, 1), "E1x1 85x8 E1x71");
  EXPECT_EQ(speaker.beeps(), 1);
  EXPECT_EQ(screen.cursor_row, 1);
  EXPECT_EQ(screen.cursor_column, 9);

  for (int i = 0; i < 30; ++i) console.write("\r\nline " + std::to_string(i));
  EXPECT_EQ(screen_row(screen, 24), "line 29");
  EXPECT_EQ(screen_row(screen, 0), "line 5");
  EXPECT_EQ(screen.cursor_row, 24);
}

TEST_F(ConsoleTest, LongTextAndDoubleByteCharactersWrapWhole) {
  // After 79 dashes one cell is free, and a double-byte character needs two, so it moves whole to
  // the next row.
  console.write(std::string(79, '-') + sj("漢") + "x");
  EXPECT_EQ(screen_row(screen, 0), std::string(79, '-'));
  EXPECT_EQ(screen_row(screen, 1), "漢x");
  // Column 75 is index 74, so six characters fill the row exactly. The scroll comes with the last
  // cell and does not wait for another character.
  console.write("\x1b[25;75H" + std::string(6, '+'));  // the last cell scrolls the screen
  EXPECT_EQ(screen_row(screen, 23), std::string(74, ' ') + "++++++");
  EXPECT_EQ(screen_row(screen, 24), "");
  EXPECT_EQ(screen.cursor_row, 24);
  EXPECT_EQ(screen.cursor_column, 0);
}

TEST_F(ConsoleTest, EscapeSequences) {
  struct Case {
    const char* bytes;
    int row, column;
    bool function_key_line, cursor_visible;
    int rows;
  };
  // Positions count from 1 and are held to the screen: 99;99 gives row 24, column 79, and row 24
  // on a 20-row screen gives 19. A column of 00 acts as 1. In the row with relative moves, 4 - 2
  // gives 2 and 9 + 3 gives 12.
  const Case cases[] = {
      {"\x1b[>1h", 0, 0, false, true, 25},
      {"\x1b[>1h\x1b[>1l", 0, 0, true, true, 25},
      {"\x1b[>5h", 0, 0, true, false, 25},
      {"\x1b[>5h\x1b[>5l", 0, 0, true, true, 25},
      {"\x1b[>3h", 0, 0, true, true, 20},
      {"\x1b[>3h\x1b[>3l", 0, 0, true, true, 25},
      {"\x1b[23;00H", 22, 0, true, true, 25},
      {"\x1b[24;1H", 23, 0, true, true, 25},
      {"\x1b[5;10H", 4, 9, true, true, 25},
      {"\x1b[H", 0, 0, true, true, 25},
      {"\x1b[99;99H", 24, 79, true, true, 25},
      {"\x1b[>3h\x1b[24;1H", 19, 0, true, true, 20},
      {"\x1b[5;10H\x1b[2A\x1b[3C", 2, 12, true, true, 25},
      {"\x1b[?25l\x1b[4;4H", 3, 3, true, true, 25},  // unknown: swallowed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    // A fresh screen for each case, as modes set by one sequence would carry over to the next.
    TextScreen s;
    Console con(s, speaker);
    con.write(c.bytes);
    EXPECT_EQ(s.cursor_row, c.row);
    EXPECT_EQ(s.cursor_column, c.column);
    EXPECT_EQ(s.function_key_line, c.function_key_line);
    EXPECT_EQ(s.cursor_visible, c.cursor_visible);
    EXPECT_EQ(s.rows, c.rows);
    EXPECT_EQ(test::screen_text(s), std::string(s.rows - 1, '\n'));  // nothing printed
  }
}

TEST_F(ConsoleTest, ClearingAndColours) {
  console.write("0123456789\x1b[1;4H\x1b[K");
  EXPECT_EQ(screen_row(screen, 0), "012");
  // The cursor is at index 2, and clearing from the start of the row includes its own cell, so a,
  // b and c go.
  console.write("\x1b[2;1Habcdef\x1b[2;3H\x1b[1K");
  EXPECT_EQ(screen_row(screen, 1), "   def");
  // Clearing left the cursor at column 2, so R lands there. A5h is reversed cyan, E1h plain white
  // and 43h blinking red.
  console.write("\x1b[7;36mR\x1b[0mW\x1b[5;31mB\x1b[m");
  EXPECT_EQ(attribute_runs(screen, 1).substr(0, 26), "E1x2 A5x1 E1x1 43x1 E1x75");
  EXPECT_EQ(screen.attribute, attr::white);
  console.write("\x1b[2J");
  EXPECT_EQ(test::screen_text(screen), std::string(24, '\n'));
  EXPECT_EQ(screen.cursor_row, 0);
}

TEST_F(ConsoleTest, SequencesAndLeadBytesSplitAcrossWritesActTheSame) {
  const std::string stream = "\x1b[3;5H" + sj("漢字テスト") + "\x1b[>5h\xB1\x1b[K\r\n\x1b[7mrev" +
                             sj("◆") + "\x1b[>1h\x1b[10;70H" + sj("かな文字列です");
  TextScreen whole;
  Console(whole, speaker).write(stream);
  TextScreen split;
  Console byte_wise(split, speaker);
  // One byte at a time cuts through sequences and double-byte characters alike, so the console has
  // to remember a half-read one between writes.
  for (char c : stream) byte_wise.write(std::string_view(&c, 1));
  EXPECT_EQ(split.cells, whole.cells);
  EXPECT_EQ(split.cursor_row, whole.cursor_row);
  EXPECT_EQ(split.cursor_column, whole.cursor_column);
  EXPECT_EQ(split.cursor_visible, whole.cursor_visible);
  EXPECT_EQ(screen_row(whole, 2), "    漢字テストｱ");
  // From index 69 there are 11 cells. Five characters take ten, and the sixth does not fit in the
  // one left, so it starts the next row.
  EXPECT_EQ(screen_row(whole, 9), std::string(69, ' ') + "かな文字列");
  EXPECT_EQ(screen_row(whole, 10), "です");
}

TEST_F(ConsoleTest, DollarStringsEndAtTheDollar) {
  console.write_dollar("\a\x1b[24;1H\x1b[Kerror$ not this");
  // Without a dollar the whole string is printed, following on from "error".
  console.write_dollar("no dollar");
  EXPECT_EQ(screen_row(screen, 23), "errorno dollar");
  EXPECT_EQ(speaker.beeps(), 1);
}

TEST_F(ConsoleTest, GarbageNeverLeavesTheScreen) {
  console.write("\x1b[" + std::string(100, '1') + "Hok");  // an overlong sequence is dropped
  EXPECT_NE(test::screen_text(screen).find("ok"), std::string::npos);
  // The fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::string noise;
  for (int i = 0; i < 20000; ++i) noise += static_cast<char>(rng() % 256);
  // Pieces of 13 bytes cut the noise at points that have nothing to do with its sequences.
  for (size_t i = 0; i < noise.size(); i += 13) console.write(noise.substr(i, 13));
  EXPECT_GE(screen.cursor_row, 0);
  // Compared with the current row count, because the noise may have switched to 20 rows.
  EXPECT_LT(screen.cursor_row, screen.rows);
  EXPECT_GE(screen.cursor_column, 0);
  EXPECT_LT(screen.cursor_column, kScreenColumns);
}

}  // namespace
}  // namespace tevo::platform
