#pragma once
#include <cstdint>

namespace tevo {

struct Editor;

// Text input: typed kana or romaji turned into braille. It is not built yet; until it is,
// this is a seam that places nothing.

// Places one unit of text input (a cell or modifier with its kind; kind 7 is a short-text call
// by cell).
void place_text_unit(Editor& ed, uint16_t value, int kind);

}  // namespace tevo
