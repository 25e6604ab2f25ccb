/*
 * Converts between cells, six-dot patterns in Unicode order and UTF-8. Both directions of the dot
 * conversion rest on the editor's dot_mask_table, so they agree with each other. The UTF-8 decoder
 * works on its own and knows nothing of braille.
 */
#include "interchange/braille_ascii.h"

#include <array>

#include "editor/dot_mask_table.h"
#include "platform/utf8.h"

namespace tevo {
namespace {

// The editor's masks hold dot 1 in bit 5; Unicode holds it in bit 0.
constexpr uint8_t reverse_six(uint8_t m) {
  // Bit i moves to bit 5 - i: 20h (dot 1) becomes 01h. Applied twice it gives the mask back.
  uint8_t r = 0;
  for (int i = 0; i < 6; ++i) {
    if ((m & (1u << i)) != 0) r = static_cast<uint8_t>(r | (1u << (5 - i)));
  }
  return r;
}

// Inverts the editor's table; this needs 64 different masks, else a slot would keep 0.
constexpr std::array<uint8_t, 64> make_cells_of_dots() {
  std::array<uint8_t, 64> cells{};
  for (int c = 0x20; c <= 0x5F; ++c) {
    cells[reverse_six(dot_mask_table[c - 0x20])] = static_cast<uint8_t>(c);
  }
  return cells;
}
constexpr std::array<uint8_t, 64> cells_of_dots = make_cells_of_dots();

}  // namespace

uint8_t unicode_dots(uint8_t cell) {
  return reverse_six(cell_dots(cell));
}

uint8_t cell_of_unicode_dots(uint8_t dots) {
  // The mask drops dots 7 and 8, so a caller that must refuse them checks beforehand.
  return cells_of_dots[dots & 0x3F];
}

std::optional<uint8_t> braille_ascii_cell(unsigned char byte) {
  if (byte >= 0x20 && byte <= 0x5F) return byte;
  if (byte >= 0x60 && byte <= 0x7F) return static_cast<uint8_t>(byte - 0x20);
  return std::nullopt;
}

void append_unicode_braille(std::string& out, std::string_view cells) {
  for (const char c : cells) {
    platform::append_code_point(out, 0x2800u + unicode_dots(static_cast<uint8_t>(c)));
  }
}

// `at` must lie inside the text, and it moves only on success.
std::optional<uint32_t> next_code_point(std::string_view text, size_t& at) {
  const auto b0 = static_cast<unsigned char>(text[at]);
  int extra = 0;
  uint32_t cp = 0;
  if (b0 < 0x80) {
    ++at;
    return b0;
  }
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1Fu;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0Fu;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07u;
  } else {
    return std::nullopt;
  }
  if (at + static_cast<size_t>(extra) >= text.size()) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    // Each further byte adds six bits: E2 A0 81 goes 2h, A0h, 2801h.
    cp = (cp << 6) | (b & 0x3Fu);
  }
  static constexpr std::array<uint32_t, 4> smallest = {0, 0x80, 0x800, 0x10000};
  // Refuses forms longer than needed (C1 81 would give 41h, below 80h), surrogates and values past
  // the Unicode range.
  if (cp < smallest[static_cast<size_t>(extra)] || cp > 0x10FFFF ||
      (cp >= 0xD800 && cp <= 0xDFFF)) {
    return std::nullopt;
  }
  at += static_cast<size_t>(extra) + 1;
  return cp;
}

}  // namespace tevo
