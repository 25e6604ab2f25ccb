/*
 * Turns one line of Braille cells, bytes 20h to 5Fh, into the bytes of a screen row. row_layout
 * applies the width rules to the settings, and row_text then picks a builder by view number. The
 * glyph, ASCII and sign builders start from line_cells, so they cut and clean a line the same way,
 * while translated_row hands the line to the translator as it is. cell_screen_column computes
 * where a cell lands, so it has to agree with the widths the builders produce and with the order
 * in which a row is put together.
 */
#include "ui/row_text.h"

#include <algorithm>

#include "editor/editor.h"
#include "platform/text_screen.h"
#include "translate/back_translate.h"
#include "ui/cell_signs.h"

namespace tevo {
namespace {

constexpr uint8_t kBlankCell = 0x20;

// High byte first, as CP932 stores the lead byte before the trail byte.
void add_unit(std::string& out, uint16_t unit) {
  out.push_back(static_cast<char>(unit >> 8));
  out.push_back(static_cast<char>(unit & 0xFF));
}

void add_glyph(std::string& out, uint8_t cell) {
  out.push_back(static_cast<char>(platform::kGlyphLead));
  out.push_back(static_cast<char>(platform::glyph_trail(cell)));
}

// The cells of a line up to its NUL, at most `width` of them; bytes that are not cells (a damaged
// line) become blank cells.
std::string line_cells(std::string_view cells, int width) {
  std::string out;
  for (char ch : cells) {
    if (ch == '\0' || static_cast<int>(out.size()) >= width) break;
    const auto c = static_cast<uint8_t>(ch);
    out.push_back(static_cast<char>(c >= 0x20 && c <= 0x5F ? c : kBlankCell));
  }
  return out;
}

// Every cell, filler and marker adds exactly two bytes here, and the reversal at the end depends
// on that.
std::string glyph_row(const Settings& s, std::string_view cells, int width, bool end_marker,
                      uint16_t mark, bool mirror) {
  constexpr uint16_t kFullSpace = 0x8140, kLowLine = 0x8151;  // "　" "＿"
  std::string out;
  const std::string text = line_cells(cells, width);
  for (char ch : text) {
    const auto c = static_cast<uint8_t>(ch);
    // Only a blank inside the text is treated here; the cells after the end of the line are filled
    // by the next loop.
    if (c == kBlankCell && s.grid() == CellGrid::off) {
      add_unit(out, kFullSpace);
    } else {
      add_glyph(out, c);
    }
  }
  for (int i = static_cast<int>(text.size()); i < width; ++i) {
    if (s.grid() == CellGrid::whole_line) {
      add_glyph(out, kBlankCell);
    } else {
      add_unit(out, s.no_underline ? kFullSpace : kLowLine);
    }
  }
  if (end_marker) add_unit(out, mark);
  // The marker is already in the row, so it moves to the left end. Whole two-byte units are taken
  // from the back, since reversing single bytes would swap lead and trail bytes.
  if (mirror) {
    std::string reversed;
    reversed.reserve(out.size());
    for (size_t i = out.size(); i >= 2; i -= 2) reversed.append(out, i - 2, 2);
    out = std::move(reversed);
  }
  return out;
}

// `used` counts columns already filled at one byte per cell, so this suits only the single-column
// views; the marker still takes two columns.
void fill_and_mark(std::string& out, const Settings& s, int used, int width, char underline,
                   bool end_marker, uint16_t mark) {
  for (int i = used; i < width; ++i) out.push_back(s.no_underline ? ' ' : underline);
  if (end_marker) add_unit(out, mark);
}

std::string ascii_row(const Settings& s, std::string_view cells, int width, bool end_marker,
                      uint16_t mark) {
  constexpr char kMiddleDot = '\xA5';  // "･"
  std::string out = line_cells(cells, width);
  fill_and_mark(out, s, static_cast<int>(out.size()), width, kMiddleDot, end_marker, mark);
  return out;
}

std::string sign_row(const Settings& s, std::string_view cells, int width, bool end_marker,
                     uint16_t mark) {
  const std::string text = line_cells(cells, width);
  std::string out;
  bool number = false;
  for (char ch : text) {
    const auto c = static_cast<uint8_t>(ch);
    // After a # cell the letters A to J stand for digits: "#AJ" gives the sign of # and then "10".
    // The first other cell ends the number, and a further # starts a new one.
    if (number && c >= 'A' && c <= 'J') {
      out.push_back(c == 'J' ? '0' : static_cast<char>('1' + (c - 'A')));
      continue;
    }
    number = c == '#';
    // line_cells leaves only 20h to 5Fh, which keeps this index within 0 to 3Fh.
    out.push_back(static_cast<char>(cell_sign_table[c - 0x20]));
  }
  fill_and_mark(out, s, static_cast<int>(text.size()), width, '_', end_marker, mark);
  return out;
}

}  // namespace

RowLayout row_layout(const Editor& ed) {
  const Settings& s = ed.settings;
  RowLayout layout;
  layout.view = std::clamp(s.kana_view, 0, kKanaViewCount - 1);
  // At two columns a cell, 41 cells would need 82 of the 80 columns, so only single-column views
  // remain possible.
  if (s.cells_per_line > 40) {
    if (layout.shown() != KanaView::braille_ascii)
      layout.view = static_cast<int>(KanaView::katakana_signs);
    layout.guide = false;
  }
  layout.end_marker = s.cells_per_line != 40;
  // 36 cells take 72 columns, the number 6 and the marker 2, which is exactly 80.
  layout.line_numbers = s.line_numbers && s.cells_per_line <= 36;
  layout.mirror = layout.shown() == KanaView::braille && !s.reversed_view;
  return layout;
}

int cell_screen_column(const RowLayout& layout, int column) {
  // In a two-column view cell 3 starts at column 5. Mirrored, cell 1 starts at column 79, or at 73
  // when a line number stands to its right.
  int x = is_single_column(layout.shown()) ? column : 2 * column - 1;
  if (layout.mirror) {
    x = platform::kScreenColumns - x - (layout.line_numbers ? 6 : 0);
  } else if (layout.line_numbers) {
    x += 6;
  }
  return x;
}

std::string translated_row(Editor& ed, std::string_view cells, bool end_marker, uint16_t mark) {
  // The marker settings are the screen's for this call only: a caller such as the text export
  // keeps its own for its own calls.
  TranslateState& t = ed.translate;
  const bool saved_no_end_marker = t.no_end_marker;
  const uint16_t saved_mark = t.line_end_mark;
  t.no_end_marker = !end_marker;
  t.line_end_mark = mark;
  back_translate_line(ed, cells);
  t.no_end_marker = saved_no_end_marker;
  t.line_end_mark = saved_mark;
  // The string is a copy of the shared result buffer up to its NUL, so the caller does not depend
  // on the buffer staying unchanged.
  return std::string(t.result.kana_text_buffer.data());
}

std::string row_text(Editor& ed, std::string_view cells, int view, int width, bool end_marker,
                     uint16_t mark, bool mirror) {
  const Settings& s = ed.settings;
  // A negative width counts as 0, so the row is then empty apart from its marker.
  width = std::max(width, 0);
  switch (static_cast<KanaView>(view)) {
    case KanaView::braille:
      return glyph_row(s, cells, width, end_marker, mark, mirror);
    case KanaView::braille_ascii:
      return ascii_row(s, cells, width, end_marker, mark);
    case KanaView::katakana_signs:
      return sign_row(s, cells, width, end_marker, mark);
    default:
      return translated_row(ed, cells, end_marker, mark);
  }
}

}  // namespace tevo
