#pragma once
#include <cstdint>

#include "platform/text_screen.h"

namespace tevo {

struct Editor;

// The 16 x 16 screen glyph of a braille cell (20h..5Fh): its dots as blobs on three dot rows;
// with `braille_font` the places of missing dots show faint points. The blank cell is a frame
// of corner marks either way.
platform::GlyphBitmap screen_glyph(uint8_t cell, bool braille_font);

// Builds all 64 screen glyphs into the user-defined characters of the text screen. Called at
// the end of start-up, after braille_font changes and after another program has run.
void register_screen_glyphs(Editor& ed);

}  // namespace tevo
