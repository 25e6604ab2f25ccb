#pragma once
#include <cstdint>
#include <string>

namespace tevo {

struct Editor;

// Types the cells of short text i at the cursor, as if each were typed (insert or overwrite,
// word wrap and a full page store as for typed cells). The caller redraws.
void recall_short_text(Editor& ed, int index);

// The short-text call of NFER and a chord: the key byte the cell calls. With do_it, a key
// B0h..DFh types its short text and the text rows are redrawn. A cell that calls no key inserts
// nothing; a value that is no cell (20h..5Fh) is refused with the error signal and answers 0.
uint8_t short_text_by_cell(Editor& ed, uint16_t cell, bool do_it);

// The key of entry i spoken: ﾁｮ'ｰｵﾝ, ﾀﾞ'ｸﾃﾝ, ﾊﾝﾀﾞ'ｸﾃﾝ, else its katakana and a pause (CP932).
std::string spoken_key_name(int index);

}  // namespace tevo
