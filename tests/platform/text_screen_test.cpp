#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp932.h"
#include "support/screen_dump.h"

namespace tevo::platform {
namespace {

using test::attribute_row;
using test::attribute_runs;
using test::screen_row;

TEST(TextScreenTest, PutWrapsAtColumn80AndDropsPastTheLastRow) {
  struct Case {
    int rows, row, column, length;
    ScreenPosition end;
    int written;
  };
  const Case cases[] = {
      {25, 0, 0, 5, {0, 5}, 5},         // plain
      {25, 0, 78, 5, {1, 3}, 5},        // continues on the next row
      {25, 24, 78, 5, {25, 0}, 2},      // dropped past row 25
      {20, 19, 79, 3, {20, 0}, 1},      // 20-line mode ends at row 20
      {25, 3, 0, 80, {3, 80}, 80},      // exactly one row
      {25, 0, 0, 3000, {25, 0}, 2000},  // never out of bounds
      {25, -1, 0, 5, {-1, 0}, 0},       // off screen: nothing
      {25, 0, -3, 5, {0, -3}, 0},      {20, 20, 0, 5, {20, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows at " << c.row << "," << c.column);
    TextScreen s;
    s.set_rows(c.rows);
    const ScreenPosition end = s.put(c.row, c.column, std::string(c.length, 'x'), 0x41);
    EXPECT_EQ(end, c.end);
    int written = 0;
    for (const auto& r : s.cells)
      for (const auto& cell : r) written += cell == ScreenCell{'x', 0x41};
    EXPECT_EQ(written, c.written);
  }
}

TEST(TextScreenTest, SingleCellWritesAndAttributesStayInside) {
  TextScreen s;
  s.put_byte(0, 80, 'a', 0x41);
  s.put_byte(25, 0, 'a', 0x41);
  s.put_byte(-1, 0, 'a', 0x41);
  s.put_byte(2, 79, 'b', 0x41);
  EXPECT_EQ(screen_row(s, 2), std::string(79, ' ') + "b");
  s.set_attribute(2, 78, 4, 0x85);  // continues on row 3
  EXPECT_EQ(attribute_runs(s, 2), "E1x78 85x2");
  EXPECT_EQ(attribute_runs(s, 3), "85x2 E1x78");
  s.set_attribute(24, 79, 10, 0x85);  // the rest is dropped
  EXPECT_EQ(attribute_runs(s, 24), "E1x79 85x1");
}

TEST(TextScreenTest, ClearAndModeChangeBlankEverythingAndBumpTheGeneration) {
  TextScreen s;
  s.put(3, 10, "abc", 0x85);
  s.cursor_row = 5;
  s.cursor_column = 7;
  const uint64_t before = s.generation;
  s.set_rows(20);
  EXPECT_EQ(s.rows, 20);
  EXPECT_GT(s.generation, before);
  EXPECT_EQ(screen_row(s, 3), "");
  EXPECT_EQ(attribute_runs(s, 3), "E1x80");
  EXPECT_EQ(s.cursor_row, 0);
  EXPECT_EQ(s.cursor_column, 0);
  s.set_rows(7);  // anything but 20 is the 25-line mode
  EXPECT_EQ(s.rows, 25);
  s.put(4, 0, "row", 0x85);
  s.clear_row(4, 0x21);
  s.clear_row(25, 0x21);
  EXPECT_EQ(screen_row(s, 4), "");
  EXPECT_EQ(attribute_row(s, 4), std::string(80, 'b'));
}

TEST(TextScreenTest, SavedRowsComeBackWithTheirAttributes) {
  TextScreen s;
  s.put(0, 0, "status", 0x85);
  s.put(24, 0, "labels", 0xA5);
  TextScreen::Rows saved{};
  s.save_rows(saved, -5, 40);  // cut to the 25 rows
  s.clear();
  s.restore_rows(saved, 0, 23);
  EXPECT_EQ(screen_row(s, 0), "status");
  EXPECT_EQ(attribute_runs(s, 0), "85x6 E1x74");
  EXPECT_EQ(screen_row(s, 24), "");  // not in the restored range
  s.restore_rows(saved, 24, 99);
  EXPECT_EQ(screen_row(s, 24), "labels");
}

TEST(ScreenDumpTest, ShowsCellsAsTheTerminalDoes) {
  TextScreen s;
  std::string row = "A";
  row += "\xB1\xDF";                                     // ｱﾟ half-width
  row += sj("漢字◆◇");                                   // double-byte through CP932
  for (uint8_t cell : {0x20, 0x41, 0x3D, 0x2C, 0x5F}) {  // glyphs: blank, A, =, ",", _
    row += static_cast<char>(kGlyphLead);
    row += static_cast<char>(glyph_trail(cell));
  }
  row += "\x80";  // not text
  s.put(1, 0, row, 0x41);
  EXPECT_EQ(screen_row(s, 1), "Aｱﾟ漢字◆◇⠀⠁⠿⠠⠸\uFFFD");
  s.put(2, 79, sj("漢"), 0x41);  // a lead byte alone at the end of a row
  EXPECT_EQ(screen_row(s, 2), std::string(79, ' ') + "\uFFFD");
  s.put(3, 0, "\x81\x20x", 0x41);  // a lead byte before a byte that cannot follow it
  EXPECT_EQ(screen_row(s, 3), "\uFFFD x");
  s.set_attribute(5, 0, 8, 0x01);
  s.set_attribute(5, 1, 1, 0x45);
  s.set_attribute(5, 2, 1, 0x00);
  s.set_attribute(5, 3, 1, 0xC1);
  s.set_attribute(5, 4, 1, 0x21);
  s.set_attribute(5, 5, 1, 0x61);
  s.set_attribute(5, 6, 1, 0xA1);
  s.set_attribute(5, 7, 1, 0x81);
  EXPECT_EQ(attribute_row(s, 5).substr(0, 9), "kR.ybmcgw");
}

}  // namespace
}  // namespace tevo::platform
