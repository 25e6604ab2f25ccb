#include "editor/typed_cell.h"

#include <array>
#include <cstring>

#include "editor/cursor_moves.h"
#include "editor/editor.h"
#include "editor/line_list.h"
#include "editor/line_text.h"
#include "editor/page_store.h"
#include "editor/redraw_seams.h"
#include "editor/word_wrap.h"
#include "platform/cp932.h"
#include "speech/speech.h"
#include "ui/message_route.h"

namespace tevo {
namespace {

inline constexpr int kFlushAbove = 2;  // queued bytes that new typing speech discards

void echo_typed_cell(Editor& ed, BrailleCell cell) {
  const Settings& s = ed.settings;
  if (ed.edit.quiet || s.speak_typed || !s.speech_on() || !s.speak_on_move) return;
  if (s.read_skip && speech_queued_bytes(ed) > kFlushAbove) speech_flush(ed);
  const BrailleCell previous = s.reading() == ReadMode::braille ? 0 : cell_before_cursor(ed);
  speech_set_typing(ed, true);
  echo_cell(ed, previous, cell);
  speech_set_typing(ed, false);
}

// What typing a cell may have to take back when a line it needs cannot be created.
struct Snapshot {
  std::array<char, 68> text{};
  DocumentState doc;
};

// Takes the cell back, with the lines appended for it (null when none was).
void undo(Editor& ed, const Snapshot& before, LineRecord* line, LineRecord* end_line,
          LineRecord* page_line) {
  if (page_line != nullptr) delete_line(ed, page_line);
  if (end_line != nullptr) delete_line(ed, end_line);
  std::memcpy(line->text, before.text.data(), static_cast<size_t>(ed.settings.cells_per_line) + 2);
  DocumentState& doc = ed.doc;
  doc.current_line = before.doc.current_line;
  doc.current_line_no = before.doc.current_line_no;
  doc.top_line = before.doc.top_line;
  doc.cursor_row = before.doc.cursor_row;
  doc.cursor_column = before.doc.cursor_column;
  doc.document_modified = before.doc.document_modified;
  doc.store_overflowed = true;  // the report has been given; typing stays refused
}

}  // namespace

bool put_cell(Editor& ed, BrailleCell cell) {
  DocumentState& doc = ed.doc;
  const int cells = ed.settings.cells_per_line;
  char* const text = doc.current_line->text;
  const bool page_line = ed.settings.page_lines_on && is_page_line(ed, doc.current_line_no);
  if (doc.cursor_column > cells && (page_line || cell == kBlankCell)) {
    end_text_at(ed, text, cells);
    cursor_to_next_line_start(ed);
    return false;
  }
  // The text buffer holds one cell more than the width (the wrap takes it away).
  const int col = doc.cursor_column - 1 > cells ? cells : doc.cursor_column - 1;
  int len = trimmed_length(text);
  if (len < col) {
    std::memset(text + len, ' ', static_cast<size_t>(col - len));
    len = col;
    text[len] = '\0';
  }
  if (len > col) {
    if (ed.settings.insert_mode) {
      std::memmove(text + col + 1, text + col, static_cast<size_t>(cells - col + 1));
      if (page_line) end_text_at(ed, text, cells);
    }
    text[col] = static_cast<char>(cell);
    store_trimmed(ed, text);
  } else {
    text[col] = static_cast<char>(cell);
    text[col + 1] = '\0';
    store_trimmed(ed, text);
  }
  doc.cursor_column = col + 2;
  return true;
}

void typed_cell(Editor& ed, BrailleCell cell) {
  DocumentState& doc = ed.doc;
  if (doc.store_overflowed) {
    // Every cell is refused until a line is deleted or the line memory cleared: say how.
    refuse(ed,
           {.spoken = sj("ｷﾞｮ'ｰｶﾞ ｱﾌﾚﾃｲﾏ*ｽ ｷﾞｮ'ｰｦ ｻｸｼﾞｮｽﾙｶ ｷﾞｮ'ｰｷｵｸｦ ｹｽﾄ ﾆｭｰﾘｮｸﾃﾞｷﾏ*ｽ"),
            .plain = sj("ｷﾞｮｰｶﾞ ｱﾌﾚﾃｲﾏｽ ｷﾞｮｰｻｸｼﾞｮｶ ｷｵｸｸﾘｱｰﾃﾞ ﾆｭｰﾘｮｸｶ"),
            .display = sj(
                "行があふれています。行を削除(CTRL+Y)するか行記憶を消す(SHIFT+f7)と入力できます")});
    return;
  }
  if (ed.settings.ink_only_view || doc.current_line == nullptr) return;
  Snapshot before;
  before.doc = doc;
  LineRecord* const line = doc.current_line;
  std::memcpy(before.text.data(), line->text, static_cast<size_t>(ed.settings.cells_per_line) + 2);

  doc.document_modified = true;
  speech_clear_pending_read(ed);
  echo_typed_cell(ed, cell);
  doc.split_request = false;
  put_cell(ed, cell);

  // The document always ends with an empty line.
  LineRecord* end_line = nullptr;
  if (doc.current_line == doc.last_line && trimmed_length(doc.current_line->text) > 0) {
    end_line = append_line(ed);
    if (end_line == nullptr) return undo(ed, before, line, nullptr, nullptr);
  }
  // ... and that line is never at a page-number line's place.
  LineRecord* page_line = nullptr;
  if (ed.settings.page_lines_on && doc.current_line->next == doc.last_line &&
      doc.last_line != nullptr && is_page_line(ed, doc.current_line_no + 1)) {
    page_line = append_line(ed);
    if (page_line == nullptr) return undo(ed, before, line, end_line, nullptr);
  }
  const WrapResult wrap = wrap_line(ed);
  if (wrap == WrapResult::no_room) return undo(ed, before, line, end_line, page_line);
  wrap_cue(ed, wrap);
  // New lines at the end are shown at once, not at the next full redraw.
  if (end_line != nullptr || page_line != nullptr) {
    redraw_rows_from(ed, doc.cursor_row);
  } else {
    redraw_current_line(ed);
  }
}

}  // namespace tevo
