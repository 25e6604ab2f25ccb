#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace tevo {

struct Editor;

// The 24 x 24 printer glyph of a braille cell, for the three printer-command families: 72 bytes
// (families 0 and 1: 24 columns of 3 bytes, top bit at the top; family 2: 24 rows of 3 bytes,
// top bit at the left). With `braille_font` the places of missing dots show faint points; the
// blank cell is a frame.
using PrinterGlyph = std::array<uint8_t, 72>;
PrinterGlyph printer_glyph(uint8_t cell, int family, bool braille_font);

// The bytes that define the user character `code` (cell + 1) with `glyph` on a printer of the
// family: 77 for family 0, 76 for family 1, 149 for family 2 (its pattern as hex-like digits).
std::string printer_glyph_command(int family, uint8_t code, const PrinterGlyph& glyph);

// Sends all 64 printer glyphs to the printer port before braille is printed as ink.
void register_printer_glyphs(Editor& ed, int family);

}  // namespace tevo
