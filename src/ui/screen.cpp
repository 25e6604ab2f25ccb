/*
 * Draws the text rows of the editing screen and handles its text mode, saved copies and first
 * position. The redraw functions choose a starting row and line and walk the line list through
 * redraw_rows, which passes each line to draw_row. draw_row works out the row's place in its page
 * from cursor_row and current_line_no, so those two have to describe the same line before anything
 * is drawn. On the full drawing paths the text mode is set first, then come the labels and the
 * text.
 */
#include "ui/screen.h"

#include <algorithm>
#include <string>

#include "editor/cursor_moves.h"
#include "editor/editor.h"
#include "editor/go_to_line.h"
#include "editor/redraw_seams.h"
#include "platform/cp932.h"
#include "ui/colours.h"
#include "ui/keyboard_input.h"
#include "ui/labels.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/row_text.h"
#include "ui/screen_row.h"

namespace tevo {
namespace {

// Rows from `row` to the last text row, the first showing `line`; rows past the last line are
// blanked.
void redraw_rows(Editor& ed, int row, const LineRecord* line) {
  // A start row below 1 is raised to 1, and `line` is then shown on row 1.
  for (int r = std::max(row, 1); r <= ed.settings.text_rows; ++r) {
    // The check comes before a row is touched, so a stopped redraw leaves whole rows, the upper
    // ones new and the lower ones old.
    if (ed.loop.redraw_may_stop && KeyWaiting(ed)) {  // a key typed ahead goes first
      ed.loop.redraw_pending = true;
      return;
    }
    if (line != nullptr) {
      draw_row(ed, line->text, r, r == ed.doc.cursor_row);
      line = line->next;
    } else {
      clear_row(ed, r);
    }
  }
}

// Both formats give six columns for numbers up to four digits: 7 becomes "   7: " or, mirrored, "
// :7   ".
std::string line_number(const char* format, int n) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, format, n);
  return buffer;
}

}  // namespace

void set_text_mode(Editor& ed) {
  // Comparing with the value last applied avoids setting the mode again on every redraw; the
  // initial 0 lets the first call through.
  if (ed.screen.mode_text_rows == ed.settings.text_rows) return;
  // 22 text rows need 25 lines, with the status, guide and label rows; any other count gets the
  // 20-line mode.
  ed.platform.screen->set_rows(ed.settings.text_rows == 22 ? 25 : 20);
  ed.screen.mode_text_rows = ed.settings.text_rows;
}

void full_redraw(Editor& ed) {
  set_text_mode(ed);
  // With reversed_view set there is no clearing, but each text row drawn is written at full width
  // and so replaces what was there.
  if (ed.settings.reversed_view == 0) ed.platform.screen->clear();
  show_labels(ed, 0);
  redraw_text(ed);
}

void first_draw(Editor& ed, bool initial) {
  auto& screen = *ed.platform.screen;
  auto& doc = ed.doc;
  set_text_mode(ed);
  if (ed.settings.reversed_view == 0) screen.clear();
  show_labels(ed, 0);
  screen.cursor_row = 1;
  screen.cursor_column = 0;
  doc.cursor_row = doc.cursor_column = 1;
  doc.top_line = doc.current_line = doc.first_line;
  doc.current_line_no = 1;
  save_position(ed);
  page_line_step(ed, 1, StepDirection::down, true);
  // The pending flag is dropped after use, so the profile position applies once. The limits matter
  // when the profile does not match the present widths: column 40 with 32-cell lines becomes 32.
  if (initial && ed.shell.profile_position_pending) {
    doc.cursor_column = std::clamp(ed.settings.profile_column, 1, ed.settings.cells_per_line);
    doc.cursor_row = std::clamp(ed.settings.profile_row, 1, ed.settings.text_rows);
    ed.shell.profile_position_pending = false;
  }
  go_to_line(ed, initial ? ed.settings.start_line : 2);
}

void redraw_text(Editor& ed) {
  redraw_rows(ed, 1, ed.doc.top_line);
}

void redraw_from(Editor& ed, int row) {
  // The caller has to pass the row where current_line belongs; another row would show the lines
  // shifted.
  redraw_rows(ed, row, ed.doc.current_line);
}

void redraw_current_line(Editor& ed) {
  if (ed.doc.current_line == nullptr) return;
  draw_row(ed, ed.doc.current_line->text, ed.doc.cursor_row, true);
}

// The redraws the editor core asks for.
void redraw_text_rows(Editor& ed) {
  redraw_text(ed);
}
void redraw_rows_from(Editor& ed, int row) {
  redraw_from(ed, row);
}

void draw_row(Editor& ed, const char* text, int row, bool is_cursor_row) {
  const Settings& s = ed.settings;
  if (!ed.screen.display_enabled || row < 1 || row > s.text_rows) return;

  // The line's place in its page: 0 is the page-number line.
  const long lines_per_page = std::max(1, s.lines_per_page);
  const long n = row - ed.doc.cursor_row + ed.doc.current_line_no - 1;
  // The second modulus keeps p in range for a negative n: -1 on 22-line pages becomes 21.
  const int p = static_cast<int>(((n % lines_per_page) + lines_per_page) % lines_per_page);
  const bool page_line = s.page_lines_on && (p == 0 || (lines_per_page == 36 && p == 18));

  uint8_t text_colour = slot_attribute(s, page_line ? kSlotPageLine : kSlotText);
  uint8_t number_colour = slot_attribute(s, kSlotLineNumbers);
  // The underline bit is added to both attributes, so the highlight runs under the number as well
  // and the colours stay.
  if (s.cursor_row_underline && is_cursor_row) {
    text_colour |= platform::attr::underline;
    number_colour |= platform::attr::underline;
  }

  const RowLayout layout = row_layout(ed);
  const std::string body =
      row_text(ed, text != nullptr ? text : "", layout.view, s.cells_per_line, layout.end_marker,
               page_line ? kMarkPageLine : kMarkTextLine, layout.mirror);

  ScreenRow out;
  // Pushes the mirrored row against the right edge. 32 cells with marker and number get 80 - 64 -
  // 8 = 8 blanks; without the number its 6 columns become blanks too, making 14.
  if (layout.mirror) {
    out.blanks(platform::kScreenColumns - 2 * s.cells_per_line - (layout.end_marker ? 8 : 6) +
               (layout.line_numbers ? 0 : 6));
  }
  if (layout.line_numbers && !layout.mirror) out.add(line_number("%4d: ", p + 1), number_colour);
  out.add(body, text_colour);
  if (layout.line_numbers && layout.mirror) out.add(line_number(" :%-4d", p + 1), number_colour);
  // Text row 1 is screen row 1 counted from 0, because the status line holds row 0.
  out.write(*ed.platform.screen, row);
}

void clear_row(Editor& ed, int row) {
  if (!ed.screen.display_enabled || row < 1 || row > ed.settings.text_rows) return;
  ed.platform.screen->clear_row(row, platform::attr::white);
}

void save_screen(const Editor& ed, SavedScreen& into, bool whole) {
  const auto& screen = *ed.platform.screen;
  into.first = 0;
  into.last = std::min(whole ? 23 : ed.settings.text_rows + 1, platform::kScreenRowsMax - 1);
  screen.save_rows(into.rows, into.first, into.last);
}

void restore_screen(Editor& ed, const SavedScreen& from) {
  // Limited by the present text rows, the rows saved and the present screen height, so a copy
  // taken on a taller screen writes nothing below a shorter one.
  const int last = std::min({ed.settings.text_rows + 1, from.last, ed.platform.screen->rows - 1});
  // A SavedScreen that was never filled has last = -1 and ends here.
  if (last < from.first) return;
  ed.platform.screen->restore_rows(from.rows, from.first, last);
}

void toggle_no_underline(Editor& ed) {
  auto& s = ed.settings;
  s.no_underline = s.no_underline ? 0 : 1;
  static const std::string kShown = sj("ｱﾝﾀﾞｰﾗ'ｲﾝ ｵ'ﾝ"), kHidden = sj("ｱﾝﾀﾞｰﾗ'ｲﾝ ｵ'ﾌ");
  send_message(ed, {.spoken = s.no_underline ? kHidden : kShown,
                    .beep = s.no_underline ? Beep::once_if_asked : Beep::twice_if_asked});
  redraw_text(ed);
}

}  // namespace tevo
