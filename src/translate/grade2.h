#pragma once
#include <string>
#include <string_view>

#include "translate/translate_state.h"

namespace tevo {

struct Editor;

// Reads a braille line as English grade 2 into ed.translate.result: plain ASCII text, the whole
// reading of the line, the end mark unless no_end_marker is set, one attribute byte per cell.
void translate_grade2_line(Editor& ed, std::string_view line);

// One word (its cells up to a blank or the end, with the blanks that follow it) as English text.
// Parentheses and square brackets carry over in state.carry.
std::string translate_grade2_word(TranslateState& state, std::string_view word);

// Where each first cell's short forms lie in the short-form table (start-up).
void build_short_form_index(TranslateState& state);

}  // namespace tevo
