/*
 * Compares the dot masks and the screen and printer glyphs built for braille cells with bit
 * patterns written out by hand. Screen glyphs are checked row by row, then as loaded into the test
 * screen; printer glyphs are checked as the command stream captured by the test editor's printer,
 * then byte by byte. Printer families differ in command framing and in bitmap layout, so each has
 * its own expected offsets.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/dot_mask_table.h"
#include "support/test_editor.h"
#include "ui/glyphs.h"
#include "ui/printer_glyphs.h"

namespace tevo {
namespace {

using platform::GlyphBitmap;

// The glyph rows of one dot row (pattern rows 3-5, 7-9, 11-13): left and right blobs.
constexpr uint16_t kBlobBoth[3] = {0x0630, 0x0F78, 0x0630};
// The left and right blobs share no bits, and ORed together they give kBlobBoth: 0x0F00 | 0x0078
// is 0x0F78.
constexpr uint16_t kBlobLeft[3] = {0x0600, 0x0F00, 0x0600};
constexpr uint16_t kBlobRight[3] = {0x0030, 0x0078, 0x0030};

// Dot n is bit 6 - n: 'A', dot 1, is 0x20 and ',', dot 6, is 0x01, so 'B' with dots 1 and 2 is
// 0x30.
TEST(DotMaskTable, EveryCellHasItsOwnDots) {
  std::set<uint8_t> seen(dot_mask_table.begin(), dot_mask_table.end());
  EXPECT_EQ(seen.size(), 64u);
  struct Case {
    char cell;
    uint8_t dots;
  } cases[] = {{'A', 0x20}, {'B', 0x30}, {'!', 0x1D}, {'"', 0x02}, {'#', 0x0F},
               {',', 0x01}, {'@', 0x04}, {'^', 0x06}, {'_', 0x07}, {'=', 0x3F}};
  for (const auto& c : cases) EXPECT_EQ(cell_dots(static_cast<uint8_t>(c.cell)), c.dots) << c.cell;
}

TEST(ScreenGlyph, AllSixDotsAreSixBlobs) {
  const GlyphBitmap g = screen_glyph('=', false);
  GlyphBitmap expected{};
  for (int r = 0; r < 3; ++r) {
    for (int i = 0; i < 3; ++i) expected[static_cast<size_t>(3 + 4 * r + i)] = kBlobBoth[i];
  }
  EXPECT_EQ(g, expected);
}

TEST(ScreenGlyph, DotSixIsOneBlobLowerRight) {
  GlyphBitmap expected{};
  for (int i = 0; i < 3; ++i) expected[static_cast<size_t>(11 + i)] = kBlobRight[i];
  EXPECT_EQ(screen_glyph(',', false), expected);
}

TEST(ScreenGlyph, BrailleFontMarksMissingDotsFaintly) {
  GlyphBitmap expected{};
  for (int r = 0; r < 3; ++r) expected[static_cast<size_t>(4 + 4 * r)] = 0x0410;
  // ORed in, since row 4 already holds the faint points: 0x0410 | 0x0F00 gives 0x0F10, where the
  // blob covers the left point and the right one stays.
  for (int i = 0; i < 3; ++i) expected[static_cast<size_t>(3 + i)] |= kBlobLeft[i];
  EXPECT_EQ(screen_glyph('A', true), expected);

  // A blank has no dots to draw and gets a frame instead, the same with either font.
  GlyphBitmap frame{};
  frame[2] = frame[14] = 0x4444;
  frame[6] = frame[10] = 0x4004;
  EXPECT_EQ(screen_glyph(' ', false), frame);
  EXPECT_EQ(screen_glyph(' ', true), frame);
}

// Slots count from the blank, so cell c sits at c - 0x20. The expected glyphs use the braille font
// because braille_font is set before registering.
TEST(ScreenGlyph, RegisteringLoadsAll64) {
  test::TestEditor te;
  te.ed.settings.braille_font = 1;
  register_screen_glyphs(te.ed);
  EXPECT_TRUE(te.screen.glyphs_loaded);
  for (int c = 0x20; c <= 0x5F; ++c) {
    EXPECT_EQ(te.screen.glyphs[static_cast<size_t>(c - 0x20)],
              screen_glyph(static_cast<uint8_t>(c), true));
  }
}

// Sizes are head, one code byte and 72 pattern bytes: 3 + 1 + 72 is 76 for family 1. Family 0 adds
// a closing byte, and family 2 doubles the pattern, 4 + 1 + 144 = 149.
TEST(PrinterGlyph, StreamsPerFamily) {
  struct Case {
    int family;
    size_t bytes_per_glyph;
    std::string head;
  } cases[] = {{0, 77, "\x1B+v"}, {1, 76, "\x1C\x32w"}, {2, 149, "\x1C\x32\x30)"}};
  for (const auto& c : cases) {
    test::TestEditor te;
    register_printer_glyphs(te.ed, c.family);
    const std::string& out = te.ed.printer.captured;
    ASSERT_EQ(out.size(), 64 * c.bytes_per_glyph) << c.family;
    for (int i = 0; i < 64; ++i) {
      const std::string one = out.substr(i * c.bytes_per_glyph, c.bytes_per_glyph);
      EXPECT_EQ(one.substr(0, c.head.size()), c.head);
      // Codes run from 33 to 96, one above the blank's 0x20 for the first glyph.
      EXPECT_EQ(static_cast<uint8_t>(one[c.head.size()]), 33 + i);
    }
    if (c.family == 0) {
      EXPECT_EQ(out[76], '\x04');
    }
    EXPECT_TRUE(te.ed.printer.slow_printer_port);  // back on afterwards
  }
}

// Indexes are written as line * 3 + byte, where a line is a column for families 0 and 1 and a row
// for family 2.
TEST(PrinterGlyph, DotsAndFramesByFamily) {
  // Family 0 and 1: dot 1 is columns 5-10 of byte 0; dot 6 columns 13-18 of byte 2.
  PrinterGlyph g = printer_glyph(',', 0, false);
  EXPECT_EQ(g[13 * 3 + 2], 0x3C);
  EXPECT_EQ(g[15 * 3 + 2], 0x7E);
  EXPECT_EQ(g[13 * 3 + 0], 0x00);
  g = printer_glyph('A', 1, true);
  EXPECT_EQ(g[5 * 3 + 0], 0x3C);
  EXPECT_EQ(g[7 * 3 + 1], 0x10);   // faint point of dot 2
  EXPECT_EQ(g[17 * 3 + 0], 0x10);  // faint point of dot 4
  // Family 2: dot 1 on rows 3-7, dot 4 shares byte 1 of the same rows.
  g = printer_glyph('C', 2, false);
  // Each dot is five bits wide here and crosses a byte boundary: dot 1 is 0x03 and 0xE0, dot 4 is
  // 0x07 and 0xC0, so byte 1 holds part of both.
  EXPECT_EQ(g[4 * 3 + 0], 0x03);
  EXPECT_EQ(g[4 * 3 + 1], 0xE0 | 0x07);
  EXPECT_EQ(g[4 * 3 + 2], 0xC0);
  EXPECT_EQ(g[11 * 3 + 1], 0x00);
  g = printer_glyph('C', 2, true);
  EXPECT_EQ(g[12 * 3 + 1], 0xC3);

  const PrinterGlyph frame0 = printer_glyph(' ', 0, true);
  EXPECT_EQ(frame0[3], 0x4C);
  EXPECT_EQ(frame0[65], 0x64);
  EXPECT_EQ(frame0[60], 0x04);
  EXPECT_EQ(frame0[62], 0x40);
  const PrinterGlyph frame2 = printer_glyph(' ', 2, false);
  EXPECT_EQ(frame2[6], 0x64);
  EXPECT_EQ(frame2[63], 0x40);
  EXPECT_EQ(frame2[65], 0x04);
  // Counting the nonzero bytes catches stray ones that the three samples above would miss.
  int set = 0;
  for (uint8_t b : frame2) set += b != 0;
  EXPECT_EQ(set, 6 + 14);

  // Family 2 sends each pattern byte as two digit characters.
  PrinterGlyph one{};
  one[0] = 0xC3;
  const std::string command = printer_glyph_command(2, 33, one);
  // A digit character is 0x30 plus a half byte, so 0xC3 becomes 0x3C and 0x33, not the letter C.
  // The pattern starts at offset 5, after the four-byte head and the code.
  EXPECT_EQ(command.substr(5, 4), std::string("\x3C\x33") + "00");
}

}  // namespace
}  // namespace tevo
