/*
 * Draws the current line in its other form on the row below the text, and switches the dotted
 * background pattern. show_guide chooses between row_text and translated_row by the layout's view,
 * then writes the result through a ScreenRow.
 */
#include "ui/guide.h"

#include <string>

#include "editor/editor.h"
#include "editor/line_text.h"
#include "ui/colours.h"
#include "ui/messages.h"
#include "ui/row_text.h"
#include "ui/screen_row.h"

namespace tevo {
namespace {

bool holds_text(const LineRecord* line) {
  return line != nullptr && line->text != nullptr && trimmed_length(line->text) > 0;
}

}  // namespace

void show_guide(Editor& ed) {
  Settings& s = ed.settings;
  const RowLayout layout = row_layout(ed);
  const LineRecord* line = ed.doc.current_line;
  if (!s.guide_line || !layout.guide || !holds_text(line)) {
    clear_message_line(ed);
    return;
  }
  const std::string_view cells = line->text;
  std::string text;
  if (is_translated(layout.shown())) {
    if (s.grade2() == Grade2Mode::english_lines) {
      // The mode is changed to passages just for this call and put back right after; a return in
      // between would leave the user's setting altered.
      s.set_grade2(Grade2Mode::passages);
      text = translated_row(ed, cells, layout.end_marker, kMarkTextLine);
      s.set_grade2(Grade2Mode::english_lines);
    } else {
      text = row_text(ed, cells, 0, s.cells_per_line, layout.end_marker, kMarkTextLine);
    }
  } else {
    text = translated_row(ed, cells, layout.end_marker, kMarkTextLine);
  }
  ScreenRow row;
  // Six blanks keep the guide under the cells when line numbers are drawn.
  if (layout.line_numbers) row.blanks(6);
  row.add(text, slot_attribute(s, kSlotGuide));
  row.write(*ed.platform.screen, s.text_rows + 1);
}

void graphic_guide_draw(Editor& ed, bool on) {
  auto& screen = *ed.platform.screen;
  if (!on && !screen.graphic_guide) return;
  screen.graphic_guide = on;
  // The dots lie behind the status line and the text rows only.
  screen.graphic_guide_rows = on ? ed.settings.text_rows + 1 : 0;
  screen.touch();
}

}  // namespace tevo
