#pragma once
#include <string>
#include <string_view>

namespace tevo {

struct Editor;

// Reading the document aloud. Without a speech device these say nothing.

// The cell at the cursor after the cell before it; `short_form` when a beep already told the
// user it was typed (special cells then give the mark tone).
void speak_cell_at_cursor(Editor& ed, bool short_form);
// Speaks braille cells (up to NUL or 0xFF) in the reading mode: dot by dot, or back-translated.
void read_line(Editor& ed, std::string_view cells);

// The position text of speak_position (mode 0 line and column, 1 page, line and column, 2 page).
std::string position_text(const Editor& ed, int mode);

// The kinds of continuous reading.
enum class ReadAloudKind : int {
  screen = 0,
  page = 1,
  document = 2,
  to_cursor = 3,
  from_cursor = 4,
  pages = 5
};
// Continuous reading; stopped by ESC. Returns true when it completed.
bool read_aloud(Editor& ed, ReadAloudKind kind);

}  // namespace tevo
