/*
 * Converts body lines between the bytes of a data file and the cells of the editor, one function
 * for each direction.
 */
#include "files/body_line.h"

#include "platform/cp932.h"

namespace tevo {

std::string body_cells(std::string_view bytes, int cells) {
  std::string out;
  bool trail = false;  // the byte after a Shift-JIS lead byte belongs to its character
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0x00 || b == 0x0A || b == 0x0D || b == 0x1A) break;
    if (static_cast<int>(out.size()) >= cells) break;
    // A trail byte can lie in the cell range: in 83h 5Ch the 5Ch would pass as a cell without this
    // test.
    const bool part_of_character = trail && is_sjis_trail(b);
    trail = !part_of_character && is_sjis_lead(b);
    out += b >= 0x20 && b <= 0x5F && !part_of_character ? c : ' ';
  }
  if (out.empty()) out = " ";
  return out;
}

std::string body_line_bytes(std::string_view cells) {
  cells = cells.substr(0, cells.find('\0'));
  while (!cells.empty() && cells.back() == ' ') cells.remove_suffix(1);
  std::string out(cells);
  if (out.size() < 2) out += ' ';
  out += "\r\n";
  return out;
}

}  // namespace tevo
