/*
 * Turns the cells of a text screen into strings that tests can compare. screen_cells() does the
 * decoding; screen_row() trims its result and screen_text() joins the rows. The attribute
 * functions read the colour byte of the same cells, and braille_of() builds the expected braille
 * text from Braille ASCII without a screen.
 */
#include "support/screen_dump.h"

#include "platform/utf8.h"

#include <algorithm>
#include <cstdio>

#include "editor/dot_mask_table.h"
#include "platform/braille_dots.h"
#include "platform/cp932.h"

namespace tevo::test {
namespace {

using platform::append_code_point;

using platform::kScreenColumns;

// U+FFFD as UTF-8.
constexpr const char* kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::string screen_cells(const platform::TextScreen& screen, int row, int column, int count) {
  std::string out;
  if (row < 0 || row >= platform::kScreenRowsMax) return out;
  // Columns outside the row are cut off, not shifted: column -2 with count 5 gives columns 0 to 2.
  const int end = std::min(kScreenColumns, column + count);
  for (int c = std::max(column, 0); c < end; ++c) {
    const uint8_t b = screen.cells[row][c].byte;
    if (b >= 0x20 && b < 0x7F) {
      out += static_cast<char>(b);
    } else if (is_halfwidth_kana(b)) {
      // A1h becomes U+FF61 and the rest follow in order, so B1h gives U+FF71.
      append_code_point(out, 0xFF61 + (b - 0xA1));
    } else if (is_sjis_lead(b) && c + 1 < kScreenColumns &&
               is_sjis_trail(screen.cells[row][c + 1].byte)) {
      const uint8_t trail = screen.cells[row][c + 1].byte;
      // The trail cell is used up here, even when it lies at `end`, so it is not read again as a
      // character.
      ++c;
      if (b == platform::kGlyphLead && platform::is_glyph_trail(trail)) {
        // The trail byte less 7Fh is the Braille ASCII cell: 9Fh gives 20h, the blank.
        append_code_point(
            out, 0x2800 + platform::braille_ascii_dots(static_cast<uint8_t>(trail - 0x7F)));
        continue;
      }
      const char pair[2] = {static_cast<char>(b), static_cast<char>(trail)};
      auto utf8 = cp932_to_utf8(std::string_view(pair, 2));
      if (utf8 && !utf8->empty()) {
        out += *utf8;
      } else {
        // A pair without a CP932 character gives two marks, one for each column it fills.
        out += kReplacement;
        out += kReplacement;
      }
    } else {
      out += kReplacement;
    }
  }
  return out;
}

std::string screen_row(const platform::TextScreen& screen, int row) {
  std::string s = screen_cells(screen, row, 0, kScreenColumns);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string screen_text(const platform::TextScreen& screen) {
  std::string out;
  for (int r = 0; r < screen.rows; ++r) {
    if (r > 0) out += '\n';
    out += screen_row(screen, r);
  }
  return out;
}

std::string attribute_row(const platform::TextScreen& screen, int row) {
  static constexpr char kLetters[] = "krgybmcw";
  std::string out;
  if (row < 0 || row >= platform::kScreenRowsMax) return out;
  for (const auto& cell : screen.cells[row]) {
    const uint8_t a = cell.attribute;
    // Tested before the colour, so a hidden cell is '.' even when reversed.
    if ((a & platform::attr::visible) == 0) {
      out += '.';
      continue;
    }
    // Bits 40h, 80h and 20h become 1, 2 and 4 of the index: A0h gives 2 + 4 = 6, 'c'.
    const int index = ((a & 0x40) ? 1 : 0) | ((a & 0x80) ? 2 : 0) | ((a & 0x20) ? 4 : 0);
    char letter = kLetters[index];
    if (a & platform::attr::reverse) letter = static_cast<char>(letter - 'a' + 'A');
    out += letter;
  }
  return out;
}

std::string attribute_runs(const platform::TextScreen& screen, int row) {
  std::string out;
  if (row < 0 || row >= platform::kScreenRowsMax) return out;
  const auto& cells = screen.cells[row];
  for (int c = 0; c < kScreenColumns;) {
    // A run holds at least its own cell, so the loop moves on each time.
    int n = 1;
    while (c + n < kScreenColumns && cells[c + n].attribute == cells[c].attribute) ++n;
    char run[16];
    std::snprintf(run, sizeof run, "%s%02Xx%d", out.empty() ? "" : " ", cells[c].attribute, n);
    out += run;
    c += n;
  }
  return out;
}

std::string braille_of(std::string_view cells) {
  std::string out;
  for (char c : cells) {
    // Cells must be 20h or above; a lower byte would wrap round to a huge index.
    const uint8_t mask = dot_mask_table[static_cast<size_t>(static_cast<uint8_t>(c) - 0x20)];
    uint32_t dots = 0;
    for (int dot = 0; dot < 6; ++dot) {
      // The table has dot 1 at 20h and dot 6 at 01h, Unicode the reverse: mask 30h (dots 1 and 2)
      // becomes 03h, U+2803.
      if (mask & (0x20 >> dot)) dots |= 1u << dot;
    }
    platform::append_code_point(out, 0x2800 + dots);
    out += ' ';
  }
  return out;
}

}  // namespace tevo::test
