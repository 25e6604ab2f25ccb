#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/document.h"
#include "ui/keyboard_input.h"

namespace tevo {

struct Editor;

// The keys that end a braille field.
namespace field_end {
inline constexpr uint8_t tab = 0x09, enter = 0x0D, escape = 0x1B, up = 0x1E, down = 0x1F,
                         roll_up = 0xEA, roll_down = 0xEB;
}  // namespace field_end

// Edits `buffer`, a string of braille cells, on the screen at the console cursor, with the
// editor's own keys, chords and text input, holding at most `capacity` cells. Answers the key
// that ended the editing (field_end). With `leave_on_moves` the Up, Down and page commands end
// it too. The editor's cursor column and row and its insert mode are as before afterwards.
uint8_t EditBrailleField(Editor& ed, std::string& buffer, int capacity, bool leave_on_moves);

// One typed cell at the field cursor, inserted or overwriting as insert_mode says; refused
// with three beeps when the field is full.
void FieldPutCell(Editor& ed, BrailleCell cell);

// The parts of the field editor, for text input and the tests.

// Acts on one input read in the field: the key that ends the editing, or 0 to go on.
uint8_t field_input(Editor& ed, const InputResult& in, bool leave_on_moves);
// The cell in `column` of the field: 0 before column 1, a blank after the text.
BrailleCell field_cell_at(const Editor& ed, int column);
// Cells in the field.
int field_length(const Editor& ed);
// Braille cells drawn from screen column `column` of screen row `row` (both from 1) in the
// current view with the end marker after them; a string longer than the row is cut where it is
// shown.
void show_braille_cells(Editor& ed, std::string_view cells, int column, int row);
// Draws the field at its origin in the current view.
void draw_field(Editor& ed);
// The screen column (from 1) of the field cursor.
int field_cursor_screen_column(const Editor& ed);

}  // namespace tevo
