#pragma once
#include <cstdint>

#include "ui/keyboard_input.h"

namespace tevo {

struct Editor;

// The editing loop's two entries into text input (translate/text_input_*.cpp): typed romaji,
// kana and letters become braille cells with their indicators.

// Reads one text unit: a cell with the kind that says how to place it (translate/text_input.h,
// unit_class), or a command number with kind 0.
InputResult read_text_unit(Editor& ed);
// Places one unit (a cell or a modifier with its kind; kind 7, also from six-key input, is a
// short-text call by cell).
void place_text_unit(Editor& ed, uint16_t value, int kind);

}  // namespace tevo
