/*
 * Edits a caller's string of braille cells in place on the screen. EditBrailleField lends the
 * string to the shared field state and loops: line to the notetaker link, drawing, one input read,
 * field_input, until that answers a nonzero key. Cells and text change the string through
 * FieldPutCell or place_text_unit, while commands move the cursor or delete and then pass through
 * field_speech_step. The document's cursor column doubles as the field cursor meanwhile, so code
 * reaching the string through field_text needs an open field, and FieldSession puts the borrowed
 * state back at the end.
 */
#include "ui/braille_field.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "commands/command_table.h"
#include "commands/handlers.h"
#include "commands/text_unit_seam.h"
#include "editor/editor.h"
#include "editor/line_text.h"
#include "platform/cp932.h"
#include "serial/link_driver.h"
#include "speech/read_aloud.h"
#include "speech/speech.h"
#include "translate/text_input.h"
#include "ui/colours.h"
#include "ui/cursor.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/row_text.h"
#include "ui/status_line.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

// The mirror orientation draws the field right to left, its first cell on these columns.
constexpr int kMirrorHomeColumn = 73;
constexpr int kMirrorRightEdge = 75;

bool mirrored(const Settings& s) {
  return s.view() == KanaView::braille && !s.reversed_view;
}
int cell_width(const Settings& s) {
  return is_single_column(s.view()) ? 1 : 2;
}

std::string& field_text(Editor& ed) {
  return *ed.field.braille_field_text;
}

// The commands that read, speak or show the field as the current line.
constexpr int16_t kFieldSpeechCommands[] = {
    cmd::EchoCharLineToggle, cmd::ReadModeMenu,       cmd::SpeechSpeed,      cmd::StatusReport,
    cmd::SpeakPosition,      cmd::ReadChar,           cmd::TypingEchoToggle, cmd::ReadLine,
    cmd::ReadLineToCursor,   cmd::ReadLineFromCursor, cmd::PinModeCycle,     cmd::PinShowLine,
    cmd::PinScrollBack,      cmd::PinScrollForward,
};

// After a command that leaves the field open: the editor's after-key speech and the reading
// commands see the field as the current line, the cursor one cell on as after a typed cell.
void field_speech_step(Editor& ed, int command) {
  LineRecord* line = ed.doc.current_line;
  if (line == nullptr) return;
  const std::string& text = field_text(ed);
  // The line's stored form: the cells, NUL, then filler up to the widest line.
  std::vector<char> cells(std::max<size_t>(text.size(), 66) + 2, kTextFiller);
  std::copy(text.begin(), text.end(), cells.begin());
  // With 70 cells the buffer has 72 bytes: cells at 0 to 69, NUL at 70 and one filler after it. An
  // empty field gets NUL and 67 fillers.
  cells[text.size()] = '\0';

  char* const line_text = line->text;
  const int column = ed.doc.cursor_column;
  // The line borrows a local buffer, so its own pointer must be back before this function returns,
  // or it would point into freed memory.
  line->text = cells.data();
  const Settings& s = ed.settings;
  if (s.speech_on() && s.speak_typed) speak_cell_at_cursor(ed, s.typed_feedback_beep);
  ed.doc.cursor_column = column + 1;
  const bool reads_field =
      std::ranges::find(kFieldSpeechCommands, command) != std::end(kFieldSpeechCommands);
  if (reads_field) RunCommand(ed, command);
  line->text = line_text;
  ed.doc.cursor_column = column;
}

// Removes the cell under the cursor and leaves the column, so the next cell slides into its place.
// With 5 cells and the cursor on column 6 the index is 5 and nothing happens, not even a beep.
void field_delete(Editor& ed) {
  std::string& text = field_text(ed);
  const int at = ed.doc.cursor_column - 1;
  if (at < 0 || at >= static_cast<int>(text.size())) return;
  text.erase(static_cast<size_t>(at), 1);
  const Settings& s = ed.settings;
  if (s.speech_on() && s.typed_feedback_beep) {
    beep_once(ed);
  } else {
    send_message(ed, {.spoken = sj("ｻ'ｸｼﾞｮ")});
  }
}

// Puts everything the field borrowed back, however the editing ends.
struct FieldSession {
  Editor& ed;
  int column;
  bool insert;
  // Runs on each way out, exceptions included, and clears the pointer so that it can't outlive the
  // caller's string. field_insert is left alone: it carries the insert state to the next field
  // while the editor gets its own back.
  ~FieldSession() {
    ed.doc.cursor_column = column;
    ed.settings.insert_mode = insert;
    ed.link.display_offset = 0;
    ed.field.braille_field_active = false;
    ed.field.braille_field_text = nullptr;
    show_cursor(ed, false);
  }
};

}  // namespace

int field_length(const Editor& ed) {
  return ed.field.braille_field_text == nullptr
             ? 0
             : static_cast<int>(ed.field.braille_field_text->size());
}

BrailleCell field_cell_at(const Editor& ed, int column) {
  if (column < 1) return 0;
  if (column > field_length(ed)) return kBlankCell;
  return static_cast<BrailleCell>((*ed.field.braille_field_text)[static_cast<size_t>(column - 1)]);
}

void FieldPutCell(Editor& ed, BrailleCell cell) {
  std::string& text = field_text(ed);
  const int length = static_cast<int>(text.size());
  if (length >= ed.field.braille_field_capacity) {
    beep_three(ed);
    return;
  }
  // The clamp keeps the index valid for insert. At the end of the text a cell is appended even
  // when overwriting, as there is nothing to replace.
  const int at = std::clamp(ed.doc.cursor_column - 1, 0, length);
  if (ed.settings.insert_mode || at == length) {
    text.insert(static_cast<size_t>(at), 1, static_cast<char>(cell));
  } else {
    text[static_cast<size_t>(at)] = static_cast<char>(cell);
  }
  const Settings& s = ed.settings;
  if (s.speak_typed || (s.speech_on() && s.speak_on_move)) {
    if (s.read_skip && ed.loop.announce_moves && speech_queued_bytes(ed) > 25) speech_flush(ed);
    speech_clear_pending_read(ed);
    const auto previous = at > 0 && s.read_mode != 0
                              ? static_cast<BrailleCell>(text[static_cast<size_t>(at - 1)])
                              : BrailleCell{0};
    echo_cell(ed, previous, cell);
  }
  // One up to count from 1 and one more to step past the cell: typing on column 3 gives index 2
  // and leaves the cursor on column 4.
  ed.doc.cursor_column = at + 2;
}

// With cells two columns wide, field column 3 is 4 columns from the start: screen column 69 when
// mirrored, origin_column + 4 otherwise. The result can lie off the screen for a long field, so
// the editing loop clamps it.
int field_cursor_screen_column(const Editor& ed) {
  const Settings& s = ed.settings;
  const int step = (ed.doc.cursor_column - 1) * cell_width(s);
  return mirrored(s) ? kMirrorHomeColumn - step : ed.field.origin_column + step;
}

void show_braille_cells(Editor& ed, std::string_view cells, int column, int row) {
  Settings& s = ed.settings;
  const bool mirror = mirrored(s);
  // Only what fits on the row is shown (the end marker after it); the string stays whole.
  const int room = mirror ? (kMirrorRightEdge - column) / 2 - 1
                          : (platform::kScreenColumns - column + 1) / cell_width(s) - 1;
  // Near the right edge room turns negative, as in the mirror at column 75 where it is -1. Taken
  // as 0, it shows no cells instead of becoming a huge unsigned length.
  const std::string_view shown = cells.substr(0, static_cast<size_t>(std::max(room, 0)));
  const int length = static_cast<int>(shown.size());
  // Drawn as a line of its own length, always with its end marker.
  const int line_cells = s.cells_per_line;
  const bool no_marker = ed.translate.no_end_marker;
  // These settings are shared with the rest of the editor, so they are changed just around
  // row_text and put back at once. An empty string still counts as a line of one cell.
  s.cells_per_line = std::max(length, 1);
  ed.translate.no_end_marker = false;
  std::string text =
      row_text(ed, std::string(shown), s.kana_view, length, true, kMarkTextLine, mirror);
  s.cells_per_line = line_cells;
  ed.translate.no_end_marker = no_marker;

  auto& screen = *ed.platform.screen;
  const int y = row - 1;
  int x = column - 1;
  const uint8_t colour = slot_attribute(s, kSlotBrailleField);
  if (mirror) {
    // Blanks push the text against the right edge and wipe what a longer string left there. From
    // column 11 with 5 cells, 75 - 11 - 12 gives 52 blanks, the 12 being two columns for each cell
    // and the marker.
    const int blanks = kMirrorRightEdge - column - 2 * (length + 1);
    if (blanks > 0)
      x = screen.put(y, x, std::string(static_cast<size_t>(blanks), ' '), colour).column;
    text.resize(fit_text(text, static_cast<size_t>(std::max(platform::kScreenColumns - x, 0))));
    screen.put(y, x, text, colour);
  } else {
    text.resize(fit_text(text, static_cast<size_t>(std::max(platform::kScreenColumns - x, 0))));
    x = screen.put(y, x, text, colour).column;
    if (x < platform::kScreenColumns) {
      screen.put(y, x, std::string(static_cast<size_t>(platform::kScreenColumns - x), ' '), colour);
    }
  }
  screen.touch();
}

void draw_field(Editor& ed) {
  show_cursor(ed, false);
  show_status(ed);
  show_braille_cells(ed, field_text(ed), ed.field.origin_column, ed.field.origin_row);
  auto& screen = *ed.platform.screen;
  screen.cursor_row = ed.field.origin_row - 1;
  screen.cursor_column = ed.field.origin_column - 1;
  screen.touch();
}

// Inputs that end the editing return at once, past the speech step and last_command. Other
// commands break out of the switch to reach both, even those that do nothing here, such as Up
// without leave_on_moves.
uint8_t field_input(Editor& ed, const InputResult& in, bool leave_on_moves) {
  int& column = ed.doc.cursor_column;
  const int length = field_length(ed);
  if (in.is_cell || in.kind != 0) {
    if (length >= ed.field.braille_field_capacity) {
      beep_three(ed);
    } else if (in.kind != 0 && in.kind != unit_class::short_text) {
      place_text_unit(ed, in.value, in.kind);
    } else {
      FieldPutCell(ed, static_cast<BrailleCell>(in.value));
    }
    return 0;
  }
  const auto command = static_cast<int16_t>(in.value);
  switch (command) {
    case cmd::CursorUp:
      if (leave_on_moves) return field_end::up;
      break;
    case cmd::CursorDown:
      if (leave_on_moves) return field_end::down;
      break;
    case cmd::CursorRight:
      if (column < length + 1) {
        ++column;
      } else {
        beep_three(ed);
      }
      break;
    case cmd::CursorLeft:
      if (column > 1) {
        --column;
      } else {
        beep_three(ed);
      }
      break;
    case cmd::ScreenForward:
    case cmd::AutoScrollForward:
      if (leave_on_moves) return field_end::roll_up;
      break;
    case cmd::ScreenBack:
    case cmd::AutoScrollBack:
      if (leave_on_moves) return field_end::roll_down;
      break;
    case cmd::DeleteLeft:
      if (column > 1 && length > 0) {
        // From column 4 the cursor goes to 3, and field_delete then removes the third cell, the
        // one that was left of it.
        --column;
        field_delete(ed);
      }
      break;
    case cmd::DeleteChar:
      field_delete(ed);
      break;
    case cmd::InsertToggle:
      InsertToggle(ed);
      ed.field.field_insert = ed.settings.insert_mode;
      break;
    case cmd::NewLine:
      return field_end::enter;
    case cmd::TabForward:
      if (ed.prompt.tab_ends_field) return field_end::tab;
      break;
    case cmd::InputModeToggle:
    case cmd::InputModeCycle:
    case cmd::InputLevelCycle:
      RunCommand(ed, command);
      break;
    case cmd::FileMenu:
      return field_end::escape;
    default:
      break;
  }
  field_speech_step(ed, command);
  ed.field.last_command = command;
  return 0;
}

uint8_t EditBrailleField(Editor& ed, std::string& buffer, int capacity, bool leave_on_moves) {
  BrailleFieldState& f = ed.field;
  FieldSession session{ed, ed.doc.cursor_column, ed.settings.insert_mode};
  f.braille_field_active = true;
  f.braille_field_text = &buffer;
  f.braille_field_capacity = capacity;
  const auto& screen = *ed.platform.screen;
  // The caller places the field by the console cursor, which counts from 0. It is read before the
  // first drawing moves it.
  f.origin_column = screen.cursor_column + 1;
  f.origin_row = screen.cursor_row + 1;
  ed.settings.insert_mode = f.field_insert;
  ed.doc.cursor_column = 1;
  if (ed.settings.notetaker_link) {
    ed.link.display_offset = static_cast<int>(f.link_field_prefix.size());
  }
  // Clears a scroll left by an earlier field, which would hold back the first line sent.
  f.last_command = -1;
  for (;;) {
    // The notetaker shows the prefix, the field and a blank, unless the user has just
    // scrolled it.
    if (ed.settings.notetaker_link && f.last_command != cmd::PinScrollBack &&
        f.last_command != cmd::PinScrollForward) {
      SerialLink link = serial_link(ed);
      send_display_line(link, f.link_field_prefix + buffer + " ");
    }
    draw_field(ed);
    auto& s = *ed.platform.screen;
    s.cursor_row = f.origin_row - 1;
    s.cursor_column =
        std::clamp(field_cursor_screen_column(ed) - 1, 0, platform::kScreenColumns - 1);
    s.touch();
    show_cursor(ed, true);
    const InputResult in = ReadInput(ed);
    show_cursor(ed, false);
    if (const uint8_t end = field_input(ed, in, leave_on_moves); end != 0) return end;
  }
}

}  // namespace tevo
