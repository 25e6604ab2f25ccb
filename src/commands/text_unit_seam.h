#pragma once
#include <cstdint>

#include "ui/keyboard_input.h"

namespace tevo {

struct Editor;

// Text input: typed kana or romaji turned into braille. It is not built yet; until it is,
// these are seams: text input reads as six-key input and a text unit places nothing.

// Reads one text unit (or a command number with kind 0).
InputResult read_text_unit(Editor& ed);
// Places one unit of text input (a cell or modifier with its kind; kind 7 is a short-text call
// by cell).
void place_text_unit(Editor& ed, uint16_t value, int kind);

}  // namespace tevo
