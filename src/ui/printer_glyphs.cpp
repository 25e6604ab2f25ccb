/*
 * Builds the dot pattern of each braille cell, wraps it in the define command of the printer
 * family and sends the result byte by byte to the printer port. A glyph starts all zero and gets
 * either the frame or its dots, by columns for families 0 and 1 and by rows for family 2. The code
 * is the cell plus one, so code 33 defines the blank cell 20h.
 */
#include "ui/printer_glyphs.h"

#include "editor/dot_mask_table.h"
#include "editor/editor.h"
#include "platform/cp932.h"
#include "print/printer_port.h"
#include "ui/messages.h"

namespace tevo {
namespace {

// Families 0 and 1: byte `dot_row` of column `column`.
uint8_t& column_byte(PrinterGlyph& g, int column, int dot_row) {
  return g[static_cast<size_t>(column * 3 + dot_row)];
}

// Family 2: byte `index` of row `row`.
uint8_t& row_byte(PrinterGlyph& g, int row, int index) {
  return g[static_cast<size_t>(row * 3 + index)];
}

// Indexes the table with family unchecked; printer_glyph has already turned away values outside 0
// to 2.
void frame(PrinterGlyph& g, int family) {
  struct Frame {
    int corner_at, corner_end_at;
    uint8_t corners[3];
    int left_at, right_at;
    uint8_t left, right;
  };
  static constexpr Frame kFrames[3] = {
      {3, 63, {0x4C, 0x92, 0x64}, 6, 8, 0x04, 0x40},
      {3, 63, {0x32, 0x49, 0x36}, 6, 8, 0x20, 0x02},
      {6, 66, {0x64, 0x92, 0x4C}, 9, 11, 0x40, 0x04},
  };
  const Frame& f = kFrames[family];
  for (int i = 0; i < 3; ++i) {
    g[static_cast<size_t>(f.corner_at + i)] = f.corners[i];
    g[static_cast<size_t>(f.corner_end_at + i)] = f.corners[i];
  }
  // Nine bytes are three columns (three rows in family 2), which makes the sides dashed: in family
  // 0 the marks fall in columns 2, 5 and so on to 20, between the ends at columns 1 and 21.
  for (int k = 0; k < 7; ++k) {
    g[static_cast<size_t>(f.left_at + 9 * k)] = f.left;
    g[static_cast<size_t>(f.right_at + 9 * k)] = f.right;
  }
}

void columns_glyph(PrinterGlyph& g, uint8_t dots, bool braille_font) {
  static constexpr uint8_t kBlob[6] = {0x3C, 0x3C, 0x7E, 0x7E, 0x3C, 0x3C};
  // The points must go in first, since a dot overwrites whole bytes; 10h lies within both 3Ch and
  // 7Eh, so a present dot covers its point.
  if (braille_font) {
    for (int column : {6, 7, 8, 16, 17, 18}) {
      for (int r = 0; r < 3; ++r) column_byte(g, column, r) = 0x10;
    }
  }
  for (int r = 0; r < 3; ++r) {
    // Bits 5 to 3 are the left dots from top to bottom, bits 2 to 0 the right ones: 24h sets the
    // top dot on both sides.
    if (dots & (0x20 >> r)) {
      for (int i = 0; i < 6; ++i) column_byte(g, 5 + i, r) = kBlob[i];
    }
    if (dots & (0x04 >> r)) {
      for (int i = 0; i < 6; ++i) column_byte(g, 13 + i, r) = kBlob[i];
    }
  }
}

void rows_glyph(PrinterGlyph& g, uint8_t dots, bool braille_font) {
  static constexpr uint8_t kLeft0[5] = {0x01, 0x03, 0x03, 0x03, 0x01};
  static constexpr uint8_t kLeft1[5] = {0xC0, 0xE0, 0xE0, 0xE0, 0xC0};
  static constexpr uint8_t kRight1[5] = {0x03, 0x07, 0x07, 0x07, 0x03};
  static constexpr uint8_t kRight2[5] = {0x80, 0xC0, 0xC0, 0xC0, 0x80};
  for (int r = 0; r < 3; ++r) {
    const int top = 3 + 7 * r;
    for (int i = 0; i < 5; ++i) {
      if (dots & (0x20 >> r)) {
        row_byte(g, top + i, 0) = kLeft0[i];
        row_byte(g, top + i, 1) = kLeft1[i];
      }
      if (dots & (0x04 >> r)) {
        // The middle byte is shared by both dots, so the right one is added with OR: with both
        // present, row 5 holds E0h | 07h = E7h.
        row_byte(g, top + i, 1) |= kRight1[i];
        row_byte(g, top + i, 2) = kRight2[i];
      }
    }
  }
  if (braille_font) {
    // Added last, with OR: C3h lies inside the middle row of present dots (E0h and 07h), so only
    // the places of missing dots change.
    for (int row : {5, 12, 19}) row_byte(g, row, 1) |= 0xC3;
  }
}

}  // namespace

PrinterGlyph printer_glyph(uint8_t cell, int family, bool braille_font) {
  PrinterGlyph g{};
  if (family < 0 || family > 2) return g;
  if (cell <= 0x20 || cell > 0x5F) {  // the blank cell (and any byte that is not a cell)
    frame(g, family);
  } else if (family == 2) {
    rows_glyph(g, cell_dots(cell), braille_font);
  } else {
    columns_glyph(g, cell_dots(cell), braille_font);
  }
  return g;
}

std::string printer_glyph_command(int family, uint8_t code, const PrinterGlyph& glyph) {
  std::string out;
  const auto pattern = [&] { out.append(glyph.begin(), glyph.end()); };
  switch (family) {
    case 0:
      out = {'\x1B', '+', 'v', static_cast<char>(code)};
      pattern();
      out.push_back('\x04');
      break;
    case 1:
      out = {'\x1C', '2', 'w', static_cast<char>(code)};
      pattern();
      break;
    case 2:
      out = {'\x1C', '2', '0', ')', static_cast<char>(code)};
      for (uint8_t b : glyph) {
        // Values 10 to 15 run on past '9' in ASCII instead of becoming letters: E7h goes out as
        // '>' and '7'.
        out.push_back(static_cast<char>('0' + (b >> 4)));
        out.push_back(static_cast<char>('0' + (b & 0x0F)));
      }
      break;
    default:
      break;
  }
  return out;
}

void register_printer_glyphs(Editor& ed, int family) {
  if (family < 0 || family > 2) return;
  // Off for the whole transfer, and true afterwards whatever it was before the call.
  ed.printer.slow_printer_port = false;
  show_message(ed, sj("ﾌﾟﾘﾝﾀｰ へ点字ﾌｫﾝﾄ 外字登録中"));
  for (int code = 33; code <= 96; ++code) {
    const auto cell = static_cast<uint8_t>(code - 1);
    const PrinterGlyph glyph = printer_glyph(cell, family, ed.settings.braille_font != 0);
    for (char b : printer_glyph_command(family, static_cast<uint8_t>(code), glyph)) {
      printer_port_put(ed.printer, static_cast<uint8_t>(b));
    }
  }
  ed.printer.slow_printer_port = true;
}

}  // namespace tevo
