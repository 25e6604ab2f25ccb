/*
 * Keeps the text screen's cursor position, shape and visibility in step with the editor. Each
 * function compares the wanted state with the screen's and calls touch only when something
 * differs.
 */
#include "ui/cursor.h"

#include <algorithm>

#include "editor/editor.h"
#include "ui/row_text.h"

namespace tevo {

void place_cursor(Editor& ed) {
  const Settings& s = ed.settings;
  auto& screen = *ed.platform.screen;
  const RowLayout layout = row_layout(ed);
  int x = cell_screen_column(layout, ed.doc.cursor_column);
  // Past the last cell of a 40-cell line there is no screen column left: the cursor stays on
  // the last cell.
  if (ed.doc.cursor_column == 41 && !layout.end_marker) {
    const int cell = is_single_column(layout.shown()) ? 1 : 2;
    // Mirrored cells run leftwards, so one cell back is to the right there and to the left
    // otherwise.
    x += layout.mirror ? cell : -cell;
  }
  // With whole English lines outside the braille view the row is fixed at text_rows + 2, whatever
  // cursor_row is.
  const int y = s.grade2() == Grade2Mode::english_lines && s.view() != KanaView::braille
                    ? s.text_rows + 2
                    : ed.doc.cursor_row + 1;
  const int row = std::clamp(y - 1, 0, screen.rows - 1);
  const int column = std::clamp(x - 1, 0, platform::kScreenColumns - 1);
  if (screen.cursor_row != row || screen.cursor_column != column) {
    screen.cursor_row = row;
    screen.cursor_column = column;
    screen.touch();
  }
}

void set_cursor_shape(Editor& ed, bool short_shape) {
  auto& screen = *ed.platform.screen;
  const auto shape = short_shape ? platform::CursorShape::short_ : platform::CursorShape::full;
  const bool blink = ed.settings.cursor_blink != 0;
  if (screen.cursor_shape == shape && screen.cursor_blink == blink) return;
  screen.cursor_shape = shape;
  screen.cursor_blink = blink;
  screen.touch();
}

void show_cursor(Editor& ed, bool on) {
  auto& screen = *ed.platform.screen;
  const bool blink = ed.settings.cursor_blink != 0;
  // A changed blink setting gets through even when the visibility stays the same.
  if (screen.cursor_visible == on && screen.cursor_blink == blink) return;
  screen.cursor_visible = on;
  screen.cursor_blink = blink;
  screen.touch();
}

}  // namespace tevo
