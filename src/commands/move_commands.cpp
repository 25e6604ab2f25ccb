#include <algorithm>
#include <string>

#include "commands/handlers.h"
#include "editor/cursor_moves.h"
#include "editor/editor.h"
#include "editor/feedback.h"
#include "editor/go_to_line.h"
#include "editor/line_kind_jump.h"
#include "editor/line_text.h"
#include "editor/redraw_seams.h"
#include "platform/cp932.h"
#include "platform/keyboard.h"
#include "speech/speech.h"
#include "ui/ask_number.h"
#include "ui/keyboard_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/status_line.h"

// The cursor moves: by cell, word, line, screen and page, to the ends of the line, page,
// screen and document, to title lines and paragraph starts, continuous scrolling, and the
// remembered position.

namespace tevo {
namespace {

void skip_down(Editor& ed) {
  page_line_step(ed, ed.doc.current_line_no, StepDirection::down, true);
}
void skip_up(Editor& ed) {
  page_line_step(ed, ed.doc.current_line_no, StepDirection::up, true);
}

// A screen (or a page, when so set) forward for direction 1, back for -1; never onto the end
// line, never before line 1.
void move_by_screen(Editor& ed, int direction) {
  DocumentState& doc = ed.doc;
  const long step = ed.settings.scroll_by_page ? ed.settings.lines_per_page : ed.settings.text_rows;
  long target = doc.current_line_no + direction * step;
  if (target >= doc.line_count) target = doc.line_count - 1;
  if (target < 1) {
    target = 1;
    doc.cursor_row = 1;
  }
  go_to_line(ed, target);
  beep_if_asked(ed);
}

// The prompt of the go-to commands below the message line: a number of up to `width` digits
// from 1 to below `beyond`, typed after the label (UTF-8 literals). False on ESC.
bool ask_target(Editor& ed, int& value, int width, const char* label, const char* spoken,
                long beyond) {
  NumberField field;
  field.label_column = 1;
  field.input_column = 11;
  field.value = &value;
  field.width = width;
  field.label = sj(label);
  field.spoken = sj(spoken);
  field.plain = field.spoken;
  field.lowest = 1;
  field.beyond = static_cast<int>(std::min<long>(beyond, 100000));
  return ask_number(ed, field, message_row(ed) + 1) == 1;
}

inline constexpr size_t kWordFlushAbove = 25;  // queued speech bytes a word read discards

// A blank here is a blank cell, the end of the text or the area after it.
bool blank_at(const Editor& ed, int column) {
  return cell_at_column(ed.doc.current_line, column) == kBlankCell;
}

void speak_word_here(Editor& ed) {
  if (!ed.settings.speech_on()) return;
  if (ed.settings.read_skip && speech_queued_bytes(ed) > kWordFlushAbove) speech_flush(ed);
  ReadWord(ed);
}

inline constexpr uint32_t kScrollStepMs = 400;

// Scrolls line by line until a key other than a speed digit is pressed or `at_end` holds.
// Page-number lines are not stepped over and the guide is off meanwhile.
template <typename Scroll, typename AtEnd>
void auto_scroll(Editor& ed, Scroll scroll, AtEnd at_end) {
  EditState& edit = ed.edit;
  beep_if_asked(ed);
  clear_message_line(ed);
  const int guide = ed.settings.guide_line;
  ed.settings.guide_line = 0;
  edit.page_skip_off = true;
  for (;;) {
    const uint16_t key = PollKey(ed);
    if (key >= '0' && key <= '9') {
      edit.auto_scroll_speed = key - '0';
    } else if (key != 0) {
      break;
    }
    show_status(ed);
    scroll(ed);
    // Each step is seen before the pause, so a key stops the text where the user saw it.
    ed.platform.keyboard->show_progress();
    ed.platform.clock->sleep_ms(static_cast<uint32_t>(9 - edit.auto_scroll_speed) * kScrollStepMs);
    if (at_end(ed)) break;
  }
  edit.page_skip_off = false;
  ed.settings.guide_line = guide;
}

}  // namespace

void CursorUp(Editor& ed) {
  cursor_up(ed);
}
void CursorDown(Editor& ed) {
  cursor_down(ed);
}
void ScrollDown(Editor& ed) {
  scroll_down(ed);
}
void ScrollUp(Editor& ed) {
  scroll_up(ed);
}

void CursorRight(Editor& ed) {
  DocumentState& doc = ed.doc;
  const int limit = ed.settings.cells_per_line + (ed.settings.word_wrap ? 1 : 0);
  if (doc.cursor_column >= limit && doc.current_line == doc.last_line) return;
  if (++doc.cursor_column > limit) {
    doc.cursor_column = 1;
    CursorDown(ed);
  }
}

void CursorLeft(Editor& ed) {
  DocumentState& doc = ed.doc;
  if (doc.cursor_column <= 1 && doc.current_line == doc.first_line) return;
  if (--doc.cursor_column <= 0) {
    doc.cursor_column = ed.settings.cells_per_line;
    CursorUp(ed);
    skip_up(ed);
  }
}

void ScreenForward(Editor& ed) {
  move_by_screen(ed, 1);
}

void ScreenBack(Editor& ed) {
  move_by_screen(ed, -1);
}

void LineStart(Editor& ed) {
  ed.doc.cursor_column = 1;
}

void LineEnd(Editor& ed) {
  ed.doc.cursor_column =
      std::min(trimmed_length(ed.doc.current_line->text) + 2, ed.settings.cells_per_line);
}

void PageTop(Editor& ed) {
  go_to_page_start(ed, page_of_current_line(ed));
  ed.doc.cursor_column = 1;
  redraw_text_rows(ed);
  skip_down(ed);
}

void PageBottom(Editor& ed) {
  walk_to_page_end(ed);
  LineEnd(ed);
  redraw_text_rows(ed);
  skip_up(ed);
}

void PageTopBottom(Editor& ed) {
  if (ed.edit.page_top_next) {
    PageTop(ed);
  } else {
    PageBottom(ed);
  }
  ed.edit.page_top_next = !ed.edit.page_top_next;
}

void ScreenEnd(Editor& ed) {
  DocumentState& doc = ed.doc;
  while (doc.cursor_row < ed.settings.text_rows && doc.current_line->next != nullptr) {
    doc.current_line = doc.current_line->next;
    ++doc.current_line_no;
    ++doc.cursor_row;
  }
  if (doc.current_line == doc.last_line && doc.current_line->prev != nullptr) {
    doc.current_line = doc.current_line->prev;
    --doc.current_line_no;
    if (doc.cursor_row > 1) {
      --doc.cursor_row;
    } else {
      doc.top_line = doc.current_line;
    }
  }
  skip_up(ed);
  LineEnd(ed);
  send_message(ed, {.spoken = sj("ｶﾞﾒﾝ'ﾏﾂ"), .beep = Beep::once_if_asked, .quiet_inside = true});
}

void DocumentTop(Editor& ed) {
  DocumentState& doc = ed.doc;
  doc.current_line = doc.top_line = doc.first_line;
  doc.current_line_no = 1;
  doc.cursor_row = 1;
  send_message(ed, {.spoken = sj("ｾﾝﾄｰ"), .beep = Beep::once_if_asked, .quiet_inside = true});
  redraw_text_rows(ed);
  skip_down(ed);
}

void DocumentEnd(Editor& ed) {
  DocumentState& doc = ed.doc;
  doc.current_line = doc.last_line;
  doc.current_line_no = doc.line_count;
  doc.cursor_row = static_cast<int>(std::min<long>(doc.line_count, ed.settings.text_rows));
  doc.top_line = doc.current_line;
  for (int i = 1; i < doc.cursor_row && doc.top_line->prev != nullptr; ++i) {
    doc.top_line = doc.top_line->prev;
  }
  if (doc.current_line->prev != nullptr) {
    doc.current_line = doc.current_line->prev;
    --doc.current_line_no;
    --doc.cursor_row;
  }
  send_message(ed, {.spoken = sj("ｻｲｼｭｰ"), .beep = Beep::once_if_asked, .quiet_inside = true});
  redraw_text_rows(ed);
  skip_down(ed);
}

void GotoPage(Editor& ed) {
  const long pages = ed.doc.line_count / std::max(1, ed.settings.lines_per_page) + 1;
  int page = 0;
  if (ask_target(ed, page, 4, "頁番号 ? ", "ﾍﾟｰｼﾞ ﾊﾞﾝｺﾞｰ ", pages + 1)) {
    go_to_page_start(ed, page);
    send_message(ed, {.spoken = format_text(sj("%s'ﾆ ｲﾄﾞｰ ").c_str(), std::to_string(page).c_str()),
                      .quiet_inside = true});
    redraw_text_rows(ed);
  }
  skip_down(ed);
}

void GotoLine(Editor& ed) {
  int line = 0;
  if (ask_target(ed, line, 5, "行番号 ? ", "ｷﾞｮｰ ﾊﾞﾝｺﾞｰ ", ed.doc.line_count + 1)) {
    send_message(ed, {.spoken = format_text(sj("%s'ﾆ ｲﾄﾞｰ").c_str(), std::to_string(line).c_str()),
                      .quiet_inside = true});
    go_to_line(ed, line);
  }
}

void PositionSave(Editor& ed) {
  save_position(ed);
}

void PositionSwap(Editor& ed) {
  DocumentState& doc = ed.doc;
  const SavedPosition back = doc.saved_position;
  save_position(ed);
  // The line is found again by its number: the record may have gone since.
  doc.cursor_column = back.column;
  doc.cursor_row = back.row;
  go_to_line(ed, back.line_no);
}

void WordRight(Editor& ed) {
  DocumentState& doc = ed.doc;
  const int cells = ed.settings.cells_per_line;
  int column = doc.cursor_column;
  while (column <= cells && !blank_at(ed, column)) ++column;
  while (column <= cells && blank_at(ed, column)) ++column;
  if (column > cells) {
    doc.cursor_column = 1;
    CursorDown(ed);
    beep_once(ed);
    announce_move_now(ed);
  } else {
    doc.cursor_column = column;
  }
  speak_word_here(ed);
}

void WordLeft(Editor& ed) {
  DocumentState& doc = ed.doc;
  int column = doc.cursor_column - 1;
  if (column <= 1 && doc.current_line == doc.first_line) {
    doc.cursor_column = 1;
    beep_twice(ed);
    return;
  }
  const LineRecord* const was = doc.current_line;
  if (column <= 0) {
    CursorUp(ed);
    beep_once(ed);
    column = ed.settings.cells_per_line;
  }
  while (column >= 1 && blank_at(ed, column)) --column;
  if (column < 1) {
    column = 1;
  } else {
    while (column >= 1 && !blank_at(ed, column)) --column;
    ++column;
  }
  doc.cursor_column = column;
  if (doc.current_line != was) announce_move_now(ed);
  speak_word_here(ed);
}

void AutoScrollForward(Editor& ed) {
  if (ed.doc.current_line == ed.doc.last_line) return;
  auto_scroll(ed, scroll_text_up,
              [](const Editor& e) { return e.doc.current_line->next == e.doc.last_line; });
  page_line_step(ed, ed.doc.current_line_no, StepDirection::down, false);
  redraw_text_rows(ed);
  double_beep_if_asked(ed);
}

void AutoScrollBack(Editor& ed) {
  auto_scroll(ed, scroll_text_down,
              [](const Editor& e) { return e.doc.top_line == e.doc.first_line; });
  page_line_step(ed, ed.doc.current_line_no, StepDirection::up, false);
  redraw_text_rows(ed);
  double_beep_if_asked(ed);
}

namespace {

// A jump to the next line of a kind: the word there is read out, or the kind is reported not
// found.
void jump_or_report(Editor& ed, LineKind kind, bool forward) {
  if (jump_to_line_kind(ed, kind, forward)) {
    if (ed.settings.speech_on()) ReadWord(ed);
    return;
  }
  static const char* const kSpoken[] = {"ｸｰﾊｸ ｷﾞｮｰ", "ﾌﾞﾝﾄｰ", "ﾀｲﾄﾙ"};
  static const char* const kShown[] = {"空行", "文頭", "タイトル"};
  const auto i = static_cast<size_t>(kind) - 1;
  const std::string spoken = sj(kSpoken[i]);
  send_message(ed, {.spoken = format_text(sj("%sｶﾞ ﾐﾂｶﾘﾏｾ*ﾝ").c_str(), spoken.c_str()),
                    .plain = format_text(sj("%sｶﾞ ﾐﾂｶﾘﾏｾﾝ").c_str(), spoken.c_str()),
                    .display = format_text(sj("%sが見つかりません").c_str(), sj(kShown[i]).c_str()),
                    .hold = true,
                    .quiet_inside = true});
}

}  // namespace

void TitleBack(Editor& ed) {
  jump_or_report(ed, LineKind::title, false);
}
void TitleForward(Editor& ed) {
  jump_or_report(ed, LineKind::title, true);
}
void ParagraphBack(Editor& ed) {
  jump_or_report(ed, LineKind::paragraph_start, false);
}
void ParagraphForward(Editor& ed) {
  jump_or_report(ed, LineKind::paragraph_start, true);
}

}  // namespace tevo
