#pragma once
#include <string>
#include <string_view>

#include "files/data_input.h"

namespace tevo {

// The cells a body line of a data file gives: its bytes up to the first 00h, 0Ah, 0Dh or 1Ah,
// each 20h..5Fh as that cell and any other byte (a double-byte character's two bytes
// included) as a blank, at most `cells` of them; a blank
// cell when there are none.
std::string body_cells(std::string_view bytes, int cells);
inline std::string body_cells(const PhysicalLine& line, int cells) {
  return body_cells(line.head, cells);
}
// Whether the line holds the end mark (1Ah) before anything else that ends a body line.
inline bool ends_with_end_mark(const PhysicalLine& line) {
  return line.stop == 0x1A;
}

// A line as the data file holds it: the cells without trailing blanks, a blank added when
// fewer than two remain, then CR LF.
std::string body_line_bytes(std::string_view cells);

}  // namespace tevo
