#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tevo {

// Unicode braille dots (bit 0 = dot 1 ... bit 5 = dot 6) of a cell 20h..5Fh.
uint8_t unicode_dots(uint8_t cell);
// The cell of six dots given in Unicode order.
uint8_t cell_of_unicode_dots(uint8_t dots);
// The cell a byte of Braille ASCII stands for: 20h..5Fh as they are, and the lower-case form
// 60h..7Fh as the cell 20h lower; nothing for any other byte.
std::optional<uint8_t> braille_ascii_cell(unsigned char byte);
// The UTF-8 form of a line of cells in Unicode braille (U+2800..U+283F).
void append_unicode_braille(std::string& out, std::string_view cells);

// One code point decoded from UTF-8 at `at` (advanced past it); nothing when the bytes there
// are not UTF-8.
std::optional<uint32_t> next_code_point(std::string_view text, size_t& at);

}  // namespace tevo
