/*
 * Interprets a stream of bytes as terminal output and applies it to a shared text screen. write()
 * takes one byte at a time through a small state machine whose state is pending_: empty, an
 * unfinished escape sequence, or a single lead byte. Complete sequences go to sequence(), control
 * bytes to control() and text to put_character(), all of which work on the screen's own cursor and
 * attribute. Scrolling happens in line_feed() alone, which both text and control bytes reach.
 */
#include "platform/console.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/cp932.h"

namespace tevo::platform {
namespace {

constexpr uint8_t kEsc = 0x1B;
// A sequence longer than this is garbage, not a command; it is dropped.
constexpr size_t kMaxSequence = 32;
constexpr int kTabWidth = 8;

// The numeric parameters of a CSI sequence body ("23;00" → {23, 0}); an empty field is -1.
std::vector<int> parameters(std::string_view body) {
  // Holds at least one entry: an empty body gives {-1}. A field that is not wholly a number, or
  // overflows int, counts as 0.
  std::vector<int> out;
  while (true) {
    size_t end = body.find(';');
    std::string_view field = body.substr(0, end);
    int value = -1;
    if (!field.empty()) {
      value = 0;
      auto r = std::from_chars(field.data(), field.data() + field.size(), value);
      if (r.ec != std::errc() || r.ptr != field.data() + field.size()) value = 0;
    }
    out.push_back(value);
    if (end == std::string_view::npos) break;
    body.remove_prefix(end + 1);
  }
  return out;
}

int parameter(const std::vector<int>& p, size_t i, int fallback) {
  return i < p.size() && p[i] >= 0 ? p[i] : fallback;
}

// SGR colour 30..37 (red = 1, green = 2, blue = 4) to the colour bits of a text attribute.
uint8_t colour_bits(int ansi) {
  // The two bit orders differ, so each bit is moved by itself: 33 (red and green) arrives as 3 and
  // gives 0x40 | 0x80 = 0xC0.
  return static_cast<uint8_t>(((ansi & 1) ? 0x40 : 0) | ((ansi & 2) ? 0x80 : 0) |
                              ((ansi & 4) ? 0x20 : 0));
}

}  // namespace

int Console::console_rows() const {
  // At least one row, so that the last row's index is never negative.
  return std::clamp(screen_.rows, 1, kScreenRowsMax);
}

void Console::clamp_cursor() {
  screen_.cursor_row = std::clamp(screen_.cursor_row, 0, console_rows() - 1);
  screen_.cursor_column = std::clamp(screen_.cursor_column, 0, kScreenColumns - 1);
}

void Console::line_feed() {
  const int last = console_rows() - 1;
  if (screen_.cursor_row < last) {
    ++screen_.cursor_row;
    return;
  }
  for (int r = 0; r < last; ++r) screen_.cells[r] = screen_.cells[r + 1];
  // The new bottom row is always white, whatever the current attribute; erase_in_row() uses the
  // current one.
  screen_.cells[last].fill(ScreenCell{' ', attr::white});
  screen_.cursor_row = last;
}

void Console::put_character(std::string_view bytes) {
  const int width = static_cast<int>(bytes.size());
  if (screen_.cursor_column + width > kScreenColumns) {
    // A double-byte character is never split across rows.
    screen_.cursor_column = 0;
    line_feed();
  }
  for (unsigned char b : bytes) {
    screen_.cells[screen_.cursor_row][screen_.cursor_column++] = ScreenCell{b, screen_.attribute};
  }
  // Wraps as soon as the last column is filled, so the cursor never rests beyond the row; filling
  // the bottom row's last cell therefore scrolls at once.
  if (screen_.cursor_column >= kScreenColumns) {
    screen_.cursor_column = 0;
    line_feed();
  }
}

void Console::control(uint8_t b) {
  switch (b) {
    case '\r':
      screen_.cursor_column = 0;
      break;
    case '\n':
      line_feed();
      break;
    case '\b':
      if (screen_.cursor_column > 0) --screen_.cursor_column;
      break;
    case '\a':
      speaker_.beep();
      break;
    case '\t': {
      // From column 10 this is 8 - 2 = 6 spaces, to column 16; from a multiple of 8 it is a full
      // 8. The spaces overwrite what was there.
      int spaces = kTabWidth - screen_.cursor_column % kTabWidth;
      for (int i = 0; i < spaces; ++i) put_character(" ");
      break;
    }
    default:
      break;  // other control bytes show nothing
  }
}

void Console::erase_in_row(int from, int to) {
  for (int c = std::max(from, 0); c < std::min(to, kScreenColumns); ++c) {
    screen_.cells[screen_.cursor_row][c] = ScreenCell{' ', screen_.attribute};
  }
}

void Console::sequence(std::string_view seq) {
  // seq is ESC '[' [private] parameters final.
  const char final_byte = seq.back();
  // Drops ESC, '[' and the final byte. The caller passes at least those three, so the length
  // cannot wrap below 0; for "\e[K" the body is empty.
  std::string_view body = seq.substr(2, seq.size() - 3);
  const bool private_marker = !body.empty() && body.front() == '>';
  if (private_marker) body.remove_prefix(1);
  const std::vector<int> p = parameters(body);

  if (private_marker) {
    if (final_byte != 'h' && final_byte != 'l') return;
    const bool set = final_byte == 'h';
    switch (parameter(p, 0, 0)) {
      case 1:
        // 'h' hides here and for the cursor below, hence the negation.
        screen_.function_key_line = !set;
        break;
      case 3:
        // The cursor may now lie below the last row; write() clamps it once the sequence is done.
        screen_.set_rows(set ? 20 : kScreenRowsMax);
        break;
      case 5:
        screen_.cursor_visible = !set;
        break;
      default:
        break;
    }
    return;
  }

  const int rows = console_rows();
  switch (final_byte) {
    case 'H':
    case 'f':
      // Rows and columns count from 1; 0 counts as 1.
      screen_.cursor_row = std::clamp(parameter(p, 0, 1), 1, rows) - 1;
      screen_.cursor_column = std::clamp(parameter(p, 1, 1), 1, kScreenColumns) - 1;
      break;
    case 'A':
      // A count of 0 moves by one, as a missing count does, and the move stops at the edge without
      // scrolling.
      screen_.cursor_row = std::max(0, screen_.cursor_row - std::max(1, parameter(p, 0, 1)));
      break;
    case 'B':
      screen_.cursor_row = std::min(rows - 1, screen_.cursor_row + std::max(1, parameter(p, 0, 1)));
      break;
    case 'C':
      screen_.cursor_column =
          std::min(kScreenColumns - 1, screen_.cursor_column + std::max(1, parameter(p, 0, 1)));
      break;
    case 'D':
      screen_.cursor_column = std::max(0, screen_.cursor_column - std::max(1, parameter(p, 0, 1)));
      break;
    case 'K':
      switch (parameter(p, 0, 0)) {
        case 0:
          erase_in_row(screen_.cursor_column, kScreenColumns);
          break;
        case 1:
          erase_in_row(0, screen_.cursor_column + 1);
          break;
        case 2:
          erase_in_row(0, kScreenColumns);
          break;
        default:
          break;
      }
      break;
    case 'J':
      if (parameter(p, 0, 0) == 2) {
        // Kept across clear(), so text after "\e[2J" goes on in the same attribute; "\e*" in
        // write() does not do this.
        const uint8_t keep = screen_.attribute;
        screen_.clear();
        screen_.attribute = keep;
      }
      break;
    case 'm':
      // Parameters apply from left to right and add up: "0;4;31" gives red underlined text. A bare
      // "\e[m" has one empty parameter, read as 0. A colour also makes text visible again after 8.
      for (size_t i = 0; i < p.size(); ++i) {
        const int v = parameter(p, i, 0);
        uint8_t& a = screen_.attribute;
        if (v == 0)
          a = attr::white;
        else if (v == 4)
          a |= attr::underline;
        else if (v == 5)
          a |= attr::blink;
        else if (v == 7)
          a |= attr::reverse;
        else if (v == 8)
          a &= static_cast<uint8_t>(~attr::visible);
        else if (v >= 30 && v <= 37)
          a = static_cast<uint8_t>((a & ~attr::colour_mask) | colour_bits(v - 30) | attr::visible);
      }
      break;
    default:
      break;  // sequences the console does not know are swallowed
  }
}

void Console::write(std::string_view bytes) {
  // The screen is shared, so its cursor or row count may have changed since the last write; the
  // cell accesses below rely on a cursor inside the screen.
  clamp_cursor();
  for (unsigned char b : bytes) {
    if (!pending_.empty() && static_cast<uint8_t>(pending_[0]) == kEsc) {
      if (pending_.size() == 1) {
        if (b == '[') {
          pending_ += static_cast<char>(b);
          continue;
        }
        // ESC followed by anything but '[' or '*' is dropped, and the byte itself is then handled
        // as if it came alone.
        pending_.clear();
        if (b == '*') {  // clear screen, cursor home
          screen_.clear();
          continue;
        }
      } else if (b >= 0x20) {
        pending_ += static_cast<char>(b);
        // Bytes 40h to 7Eh end a sequence; others from 20h up are collected as its parameters.
        if (b >= 0x40 && b <= 0x7E) {
          std::string seq;
          // Empties pending_ before the sequence runs, so the next byte starts afresh.
          seq.swap(pending_);
          sequence(seq);
          clamp_cursor();
        } else if (pending_.size() > kMaxSequence) {
          // What follows of the overlong sequence is then shown as ordinary text.
          pending_.clear();
        }
        continue;
      } else {
        pending_.clear();  // a control byte abandons the sequence and acts itself
      }
    } else if (!pending_.empty()) {
      // pending_ is a lead byte.
      std::string character = pending_;
      pending_.clear();
      // Looser than is_sjis_trail(): any byte that is not a control byte completes the pair.
      if (b >= 0x20 && b != 0x7F) {
        character += static_cast<char>(b);
        put_character(character);
        continue;
      }
      // The lead byte is shown alone in one cell, and the control byte after it still acts below.
      put_character(character);
    }

    if (b == kEsc || is_sjis_lead(b)) {
      pending_.assign(1, static_cast<char>(b));
    } else if (b < 0x20 || b == 0x7F) {
      control(b);
    } else {
      const char c = static_cast<char>(b);
      put_character(std::string_view(&c, 1));
    }
  }
  screen_.touch();
}

void Console::write_dollar(std::string_view text) {
  // Without a '$', find() gives npos and the whole text is written.
  write(text.substr(0, text.find('$')));
}

}  // namespace tevo::platform
