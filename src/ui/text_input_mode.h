#pragma once

namespace tevo {

struct Editor;

// Tells the keyboard whether romaji or kana text input is on, so that an input method gets the
// terminal's plain key reporting; call wherever text_input changes.
void apply_text_input_mode(Editor& ed);

}  // namespace tevo
