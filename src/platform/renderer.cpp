#include "platform/renderer.h"

#include "platform/utf8.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>

#include "platform/braille_dots.h"
#include "platform/cp932.h"

namespace tevo::platform {
namespace {

// The 20-line screen fits from 21 rows on, with a row to spare.
constexpr int kShortScreenRows = 20;
// The sextant character (U+1FB00..) of a 2 x 3 pattern, bit 0 the top left, bit 1 the top
// right, ... bit 5 the bottom right; the empty and the full pattern and the two half columns
// are the space and block characters that the sextant range leaves out.
uint32_t sextant(unsigned pattern) {
  if (pattern == 0) return ' ';
  if (pattern == 0x3F) return 0x2588;  // █
  if (pattern == 0x15) return 0x258C;  // ▌
  if (pattern == 0x2A) return 0x2590;  // ▐
  unsigned index = pattern - 1;
  if (pattern > 0x15) --index;
  if (pattern > 0x2A) --index;
  return 0x1FB00 + index;
}

// One column of a large-dot cell: its three dots (bit 0 the top) in the column's inner half,
// so that the cell's two columns sit together and cells stay apart.
uint32_t large_dot_column(unsigned dots, bool left_column) {
  unsigned pattern = 0;
  for (int k = 0; k < 3; ++k) {
    if (dots & (1u << k)) pattern |= 1u << (2 * k + (left_column ? 1 : 0));
  }
  return sextant(pattern);
}

// Reads the length from the first byte and does not validate; missing bytes count as 0. E3 81 82
// gives 0x3000 | 0x40 | 0x02 = 0x3042.
uint32_t first_code_point(std::string_view s) {
  if (s.empty()) return 0;
  const auto b = [&](size_t i) { return i < s.size() ? static_cast<uint8_t>(s[i]) : 0u; };
  const uint32_t c = b(0);
  if (c < 0x80) return c;
  if (c < 0xE0) return ((c & 0x1F) << 6) | (b(1) & 0x3F);
  if (c < 0xF0) return ((c & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  return ((c & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

// Characters every terminal draws two columns wide (East Asian Wide and Fullwidth).
bool always_wide(uint32_t cp) {
  struct Range {
    uint32_t first, last;
  };
  // Both ends belong to the range. Characters such as box drawing or Cyrillic are absent, as
  // terminals differ on their width; build marks those as unsure.
  static constexpr Range kWide[] = {
      {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
      {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
      {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD},
  };
  for (const auto& r : kWide)
    if (cp >= r.first && cp <= r.last) return true;
  return false;
}

// The dots a glyph bitmap shows: a dot counts when its place holds a blob, not just the faint
// point of the braille font.
uint8_t dots_of_bitmap(const GlyphBitmap& g) {
  uint8_t dots = 0;
  for (int k = 0; k < 3; ++k) {
    int left = 0, right = 0;
    // Each dot is judged on three rows: 3 to 5, 7 to 9 and 11 to 13, with the left half in the
    // high byte and the right in the low one.
    for (int row = 4 * k + 3; row <= 4 * k + 5; ++row) {
      left += std::popcount(static_cast<unsigned>(g[row] >> 8));
      right += std::popcount(static_cast<unsigned>(g[row] & 0xFF));
    }
    // Bits 0 to 2 are the left column and 3 to 5 the right, as in Unicode braille: top left with
    // middle right gives 0x11, drawn as U+2811.
    if (left >= 3) dots |= static_cast<uint8_t>(1 << k);
    if (right >= 3) dots |= static_cast<uint8_t>(1 << (k + 3));
  }
  return dots;
}

}  // namespace

Renderer::Renderer(const TextScreen& screen, Output output)
    : screen_(screen), output_(std::move(output)) {}

// The functions hold the terminal by reference, so it must outlive the renderer.
Renderer::Renderer(const TextScreen& screen, Terminal& terminal)
    : Renderer(screen, Output{[&terminal](std::string_view s) { terminal.write(s); },
                              [&terminal] { return terminal.size(); },
                              [&terminal] { return terminal.epoch(); }}) {}

void Renderer::glyph_unit(uint8_t trail, Unit& unit) const {
  const uint8_t cell = static_cast<uint8_t>(trail - 0x7F);
  unit.text.clear();
  if (cell == 0x20) {
    // The frame of an empty cell: no dots over a faint line, never one of the dot patterns.
    append_code_point(unit.text, 0x2800);
    unit.style.dim = true;
    unit.style.mark_under = true;
    unit.fit = Fit::braille;
    return;
  }
  const uint8_t dots =
      screen_.glyphs_loaded ? glyph_dots_[glyph_index(trail)] : braille_ascii_dots(cell);
  if (braille_style_ == BrailleStyle::large) {
    append_code_point(unit.text, large_dot_column(dots & 7u, true));
    unit.text2.clear();
    append_code_point(unit.text2, large_dot_column(dots >> 3, false));
    unit.fit = Fit::pair_in_two;
    return;
  }
  append_code_point(unit.text, 0x2800 + dots);
  unit.fit = Fit::braille;
}

std::string Renderer::double_byte_text(uint8_t lead, uint8_t trail) {
  const uint16_t key = static_cast<uint16_t>(lead << 8 | trail);
  auto it = double_byte_cache_.find(key);
  if (it != double_byte_cache_.end()) return it->second;
  const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  std::string text = cp932_to_utf8(std::string_view(pair, 2)).value_or(std::string());
  // A pair that does not convert, or converts to a control character, becomes "?". That answer is
  // cached too, and build recognises it by its text.
  if (text.empty() || static_cast<uint8_t>(text[0]) < 0x20) text.assign(1, '?');
  double_byte_cache_.emplace(key, text);
  return text;
}

void Renderer::take_seen(const TextScreen& screen, Seen& seen) {
  seen.cells = screen.cells;
  seen.rows = screen.rows;
  seen.cursor_row = screen.cursor_row;
  seen.cursor_column = screen.cursor_column;
  seen.cursor_visible = screen.cursor_visible;
  seen.cursor_blink = screen.cursor_blink;
  seen.cursor_shape = screen.cursor_shape;
  seen.glyphs_loaded = screen.glyphs_loaded;
  seen.glyphs = screen.glyphs;
}

void Renderer::build(Frame& frame) {
  // The dots each loaded glyph shows, worked out again only when the glyphs change.
  if (screen_.glyphs_loaded && (!glyph_dots_known_ || dots_from_ != screen_.glyphs)) {
    for (size_t i = 0; i < glyph_dots_.size(); ++i)
      glyph_dots_[i] = dots_of_bitmap(screen_.glyphs[i]);
    dots_from_ = screen_.glyphs;
    glyph_dots_known_ = true;
  }
  for (int r = 0; r < screen_.rows; ++r) {
    const auto& cells = screen_.cells[r];
    for (int c = 0; c < kScreenColumns; ++c) {
      Unit& u = frame[r][c];
      u = Unit{};
      const uint8_t b = cells[c].byte;
      const uint8_t a = cells[c].attribute;
      const bool visible = (a & attr::visible) != 0;
      if (visible) {
        u.style.colour = static_cast<uint8_t>(((a & 0x40) ? 1 : 0) | ((a & 0x80) ? 2 : 0) |
                                              ((a & 0x20) ? 4 : 0));
        u.style.reverse = (a & attr::reverse) != 0;
        u.style.blink = (a & attr::blink) != 0;
        u.style.underline = (a & attr::underline) != 0;
      }
      if (is_sjis_lead(b) && c + 1 < kScreenColumns && is_sjis_trail(cells[c + 1].byte)) {
        const uint8_t t = cells[c + 1].byte;
        Unit& second = frame[r][c + 1];
        if (!visible) {
          u.text.assign(1, ' ');
          second = u;
          ++c;
          continue;
        }
        if (b == kGlyphLead && is_glyph_trail(t)) {
          glyph_unit(t, u);
        } else {
          u.text = double_byte_text(b, t);
          if (u.text == "?") {
            u.fit = Fit::narrow_in_two;
          } else {
            u.fit = always_wide(first_code_point(u.text)) ? Fit::wide : Fit::unsure_in_two;
          }
        }
        second = Unit{};
        second.style = u.style;
        second.fit = u.fit;
        second.second = true;
        ++c;
        continue;
      }
      if (!visible || b == 0x00) {
        u.text.assign(1, ' ');
      } else if (b >= 0x20 && b < 0x7F) {
        u.text.assign(1, static_cast<char>(b));
      } else if (is_halfwidth_kana(b)) {
        append_code_point(u.text, 0xFF61 + (b - 0xA1));
      } else {
        u.text.assign(1, '?');
      }
    }
  }
}

// Rows that moved one up or down as a block (a line scrolled) are moved on the terminal inside
// a scroll region, so that only the line that came in is drawn.
void Renderer::scroll_rows(std::string& out) {
  constexpr int kWorthIt = 3;  // rows that would otherwise be drawn again
  int best_gain = 0, best_first = 0, best_last = 0, best_shift = 0;
  for (const int shift : {1, -1}) {  // 1: the text moved up (new row r is old row r + 1)
    for (int r = 0; r < screen_.rows;) {
      const int from = r + shift;
      if (from < 0 || from >= screen_.rows || next_[r] != frame_[from]) {
        ++r;
        continue;
      }
      int last = r, gain = 0;
      while (last < screen_.rows && last + shift >= 0 && last + shift < screen_.rows &&
             next_[last] == frame_[last + shift]) {
        if (next_[last] != frame_[last]) ++gain;
        ++last;
      }
      if (gain > best_gain) {
        best_gain = gain, best_first = r, best_last = last - 1, best_shift = shift;
      }
      r = last;
    }
  }
  if (best_gain < kWorthIt) return;
  // The region holds the rows moved and the row they leave behind.
  const int top = best_shift > 0 ? best_first : best_first - 1;
  const int bottom = best_shift > 0 ? best_last + 1 : best_last;
  char buf[48];
  // Plain colours first: the line that comes in is cleared in the current background.
  std::snprintf(buf, sizeof buf, "\x1b[0m\x1b[%d;%dr\x1b[%c\x1b[r", top + 1, bottom + 1,
                best_shift > 0 ? 'S' : 'T');
  out += buf;
  style_known_ = false;
  at_row_ = at_column_ = -1;  // setting the region homes the cursor
  if (best_shift > 0) {
    for (int r = top; r < bottom; ++r) frame_[r] = frame_[r + 1];
  } else {
    for (int r = bottom; r > top; --r) frame_[r] = frame_[r - 1];
  }
  // The row that came in is blank on the terminal in plain colours: only its text is drawn.
  Unit blank;
  blank.text.assign(1, ' ');
  frame_[best_shift > 0 ? bottom : top].fill(blank);
}

// Cells that moved left or right within a row (a cell typed or deleted in a line) are moved on
// the terminal by inserting or deleting characters, so that only what changed is drawn.
bool Renderer::shift_row(std::string& out, int r) {
  constexpr int kWorthIt = 6;  // columns that would otherwise be drawn again
  constexpr int kMaxShift = 8;
  auto& old = frame_[r];
  const auto& now = next_[r];
  int a = 0;
  while (a < kScreenColumns && now[a] == old[a]) ++a;
  if (a >= kScreenColumns - kWorthIt) return false;
  if (old[a].second) --a;  // never split a two-column unit
  int best_gain = 0, best_shift = 0;
  for (int shift = -kMaxShift; shift <= kMaxShift; ++shift) {
    if (shift == 0) continue;
    // Deleting must not cut a unit in two either.
    if (shift < 0 && (a - shift >= kScreenColumns || old[a - shift].second)) continue;
    // The first changed unit must be found moved, or nothing moved by this much.
    if (shift > 0 ? a + shift >= kScreenColumns || now[a + shift] != old[a]
                  : now[a] != old[a - shift]) {
      continue;
    }
    int gain = 0;
    for (int c = std::max(a, a + shift); c < std::min(kScreenColumns, kScreenColumns + shift);
         ++c) {
      if (now[c] == old[c - shift] && now[c] != old[c]) ++gain;
    }
    if (gain > best_gain) best_gain = gain, best_shift = shift;
  }
  if (best_gain < kWorthIt) return false;
  move_to(out, r, a);
  if (!style_known_ || !(style_ == Style{})) {
    out += "\x1b[0m";  // the characters come in blank in the colours set now
    style_ = Style{};
    style_known_ = true;
  }
  char buf[16];
  std::snprintf(buf, sizeof buf, "\x1b[%d%c", std::abs(best_shift), best_shift > 0 ? '@' : 'P');
  out += buf;
  Unit blank;
  blank.text.assign(1, ' ');
  if (best_shift > 0) {
    for (int c = kScreenColumns - 1; c >= a + best_shift; --c) old[c] = old[c - best_shift];
    for (int c = a; c < a + best_shift; ++c) old[c] = blank;
    // A unit pushed half over the right edge is gone on the terminal.
    Unit& last = old[kScreenColumns - 1];
    if (last.fit != Fit::narrow && !last.second) last.known = false;
  } else {
    const int d = -best_shift;
    for (int c = a; c < kScreenColumns - d; ++c) old[c] = old[c + d];
    for (int c = kScreenColumns - d; c < kScreenColumns; ++c) old[c] = blank;
  }
  return true;
}

void Renderer::move_to(std::string& out, int row, int column) {
  if (row == at_row_ && column == at_column_) return;
  char buf[32];
  // The terminal counts from 1, the screen from 0.
  std::snprintf(buf, sizeof buf, "\x1b[%d;%dH", row + 1, column + 1);
  out += buf;
  at_row_ = row;
  at_column_ = column;
}

void Renderer::set_style(std::string& out, const Style& s) {
  if (style_known_ && s == style_) return;
  char buf[48];
  if (style_known_ && !s.reverse && !style_.reverse) {
    // Between plain styles only what differs: the empty-cell mark is switched on and off
    // between cells.
    std::string changes;
    const auto foreground = [](const Style& t) {
      return t.colour == 0 || t.colour == 7 ? 39 : 30 + t.colour;
    };
    if (foreground(s) != foreground(style_)) changes += ";" + std::to_string(foreground(s));
    if (s.blink != style_.blink) changes += s.blink ? ";5" : ";25";
    const bool under = s.underline || s.mark_under;
    if (under != (style_.underline || style_.mark_under)) changes += under ? ";4" : ";24";
    if (s.dim != style_.dim) changes += s.dim ? ";2" : ";22";
    if (!changes.empty()) out += "\x1b[" + changes.substr(1) + "m";
    style_ = s;
    return;
  }
  if (s.reverse) {
    // Black text on green, yellow, cyan and white; bright white on the others.
    const bool light = s.colour == 2 || s.colour == 3 || s.colour == 6 || s.colour == 7;
    std::snprintf(buf, sizeof buf, "\x1b[0;%d;%d", light ? 30 : 97, 40 + s.colour);
  } else {
    std::snprintf(buf, sizeof buf, "\x1b[0;%d",
                  s.colour == 0 || s.colour == 7 ? 39 : 30 + s.colour);
  }
  out += buf;
  std::snprintf(buf, sizeof buf, "%s%s%sm", s.blink ? ";5" : "",
                s.underline || s.mark_under ? ";4" : "", s.dim ? ";2" : "");
  out += buf;
  style_ = s;
  style_known_ = true;
}

void Renderer::draw_message(std::string& out, TerminalSize size) {
  // Short lines, so that a narrow terminal (which does not wrap them) shows them whole. The
  // sizes that work are named: this screen's, and the 20-line screen's for a 25-line one.
  char buf[640];
  const bool tall = screen_.rows > kShortScreenRows;
  std::snprintf(buf, sizeof buf,
                "\x1b[0m\x1b[2J\x1b[H\x1b[?25l"
                "端末が小さすぎます。\r\n"
                "%d x %d 以上に広げてください。\r\n"
                "%s\r\n"
                "The terminal is too small:\r\n"
                "TEVO needs %d x %d,\r\n"
                "%s"
                "this one is %d x %d.",
                kScreenColumns, screen_.rows,
                tall ? "（80 x 21 から 24 は /T の 20 行画面）\r\n" : "", kScreenColumns,
                screen_.rows, tall ? "or 80 x 21 for the 20-line\r\nscreen (option /T);\r\n" : "",
                size.columns, size.rows);
  out += buf;
  at_row_ = at_column_ = -1;
  style_known_ = false;
  cursor_visible_ = 0;
}

void Renderer::draw_cursor(std::string& out) {
  if (!screen_.cursor_visible) {
    if (cursor_visible_ != 0) out += "\x1b[?25l";
    cursor_visible_ = 0;
    return;
  }
  // A cursor position outside the screen is drawn at the nearest edge; this needs at least one
  // row.
  const int row = std::clamp(screen_.cursor_row, 0, screen_.rows - 1);
  const int column = std::clamp(screen_.cursor_column, 0, kScreenColumns - 1);
  move_to(out, row, column);
  // Shapes are 1 blinking block, 2 steady block, 3 blinking underline, 4 steady underline: a
  // steady cursor that is not full gives 3 + 1 = 4.
  const int form =
      (screen_.cursor_shape == CursorShape::full ? 1 : 3) + (screen_.cursor_blink ? 0 : 1);
  if (form != cursor_form_) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "\x1b[%d q", form);
    out += buf;
    cursor_form_ = form;
  }
  if (cursor_visible_ != 1) out += "\x1b[?25h";
  cursor_visible_ = 1;
}

std::string Renderer::update() {
  std::string out;
  const TerminalSize size =
      output_.size ? output_.size() : TerminalSize{kScreenRowsMax, kScreenColumns};
  if (output_.epoch) {
    const uint64_t e = output_.epoch();
    if (e != last_epoch_) {
      last_epoch_ = e;
      valid_ = false;
      cursor_visible_ = -1;
      cursor_form_ = -1;
    }
  }
  if (size != last_size_ || screen_.rows != last_rows_) valid_ = false;
  last_size_ = size;
  last_rows_ = screen_.rows;

  const bool size_known = size.rows > 0 && size.columns > 0;  // else take it as large enough
  if (size_known && (size.rows < screen_.rows || size.columns < kScreenColumns)) {
    if (!too_small_ || !valid_) draw_message(out, size);
    too_small_ = true;
    valid_ = true;
    return out;
  }
  if (too_small_) {
    too_small_ = false;
    valid_ = false;
  }
  if (!valid_) {
    out += "\x1b[0m\x1b[2J";
    style_known_ = false;
    at_row_ = at_column_ = -1;
    for (auto& row : frame_)
      for (auto& u : row) u.known = false;
    valid_ = true;
    seen_valid_ = false;
  }

  // A screen that did not change since the last update needs nothing, not even a new frame.
  take_seen(screen_, now_);
  if (seen_valid_ && now_ == seen_) return out;
  seen_ = now_;
  seen_valid_ = true;

  build(next_);
  bool hidden = false;
  const size_t before_scroll = out.size();
  if (cursor_visible_ != 0) out += "\x1b[?25l";
  const size_t hide_end = out.size();
  scroll_rows(out);
  if (out.size() == hide_end) {
    out.resize(before_scroll);  // no scroll: the cursor stays until a cell is drawn
  } else {
    cursor_visible_ = 0;
    hidden = true;
  }
  for (int r = 0; r < screen_.rows; ++r) {
    if (next_[r] == frame_[r]) continue;  // nothing to draw in this row
    if (!hidden && cursor_visible_ != 0) {
      out += "\x1b[?25l";  // no cursor trail while drawing
      cursor_visible_ = 0;
    }
    hidden = true;
    shift_row(out, r);
    for (int c = 0; c < kScreenColumns; ++c) {
      const Unit& u = next_[r][c];
      if (u.second) continue;
      const bool two = u.fit != Fit::narrow;
      const bool changed = frame_[r][c] != u || (two && frame_[r][c + 1] != next_[r][c + 1]);
      if (!changed) continue;
      switch (u.fit) {
        case Fit::narrow:
        case Fit::wide:
          move_to(out, r, c);
          set_style(out, u.style);
          out += u.text;
          at_column_ = c + (two ? 2 : 1);
          break;
        case Fit::pair_in_two:
          move_to(out, r, c);
          set_style(out, u.style);
          out += u.text;
          at_row_ = -1;  // explicit moves: terminals without the characters may draw them wide
          move_to(out, r, c + 1);
          out += u.text2;
          at_row_ = -1;
          break;
        case Fit::braille:
        case Fit::narrow_in_two:
          move_to(out, r, c);
          set_style(out, u.style);
          out += u.text;
          if (u.fit == Fit::braille && braille_width_ == BrailleWidth::two) {
            at_column_ = c + 2;  // the character covers both columns
            break;
          }
          if (u.fit == Fit::braille && braille_width_ == BrailleWidth::one) {
            at_column_ = c + 1;
          } else {
            at_row_ = -1;  // an explicit move, whatever width the terminal gave it
            move_to(out, r, c + 1);
          }
          if (u.style.mark_under) {
            Style plain = u.style;  // the mark under the first column only, so cells stay apart
            plain.mark_under = plain.dim = false;
            set_style(out, plain);
          }
          out += ' ';
          at_column_ = c + 2;
          break;
        case Fit::unsure_in_two:
          if (ambiguous_narrow_) {
            move_to(out, r, c);
            set_style(out, u.style);
            out += u.text;
            out += ' ';
            at_column_ = c + 2;
            break;
          }
          // The blank first, so that a terminal drawing the character wide covers it.
          move_to(out, r, c + 1);
          set_style(out, u.style);
          out += ' ';
          at_row_ = -1;
          move_to(out, r, c);
          out += u.text;
          at_row_ = -1;
          break;
      }
      if (at_column_ >= kScreenColumns) at_row_ = -1;  // the terminal may hold a pending wrap
    }
  }
  for (int r = 0; r < screen_.rows; ++r) frame_[r] = next_[r];
  draw_cursor(out);
  return out;
}

void Renderer::flush() {
  std::string bytes = update();
  // Without a write function the stored picture still advances, and cell_text can read it.
  if (!bytes.empty() && output_.write) output_.write(bytes);
}

// Reads the picture recorded by the last drawing update, not the current cells. The second half of
// a pair gives an empty string, as does a place out of range.
std::string Renderer::cell_text(int row, int column) const {
  if (row < 0 || row >= kScreenRowsMax || column < 0 || column >= kScreenColumns) return {};
  return frame_[row][column].text;
}

}  // namespace tevo::platform
