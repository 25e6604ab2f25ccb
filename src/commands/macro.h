#pragma once

namespace tevo {

struct Editor;

// Appends one input of the editing loop to the macro being recorded (before it is carried
// out). Nothing while not recording; inputs beyond the 128th are not recorded.
void record_macro_step(Editor& ed, bool is_cell, int kind, int code);

}  // namespace tevo
