#include <cstring>
#include <string>

#include "commands/handlers.h"
#include "editor/deleted_cells.h"
#include "editor/editor.h"
#include "editor/feedback.h"
#include "editor/line_text.h"
#include "editor/redraw_seams.h"
#include "editor/typed_cell.h"
#include "platform/cp932.h"
#include "speech/speech.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/status_line.h"

// The layout of a line by columns: the tab stops, the move and indent to a stop, and
// alignment left, centre and right.

namespace tevo {
namespace {

inline constexpr int kTabColumns = 65;
inline constexpr uint32_t kRulerShownMs = 1000;

bool tab_stop_at(const Editor& ed, int column) {
  return column >= 1 && column <= kTabColumns && ed.settings.tab_stops[static_cast<size_t>(column)];
}

// The first stop at or after `column` within the line's width, or 0.
int stop_from(const Editor& ed, int column) {
  for (int c = column < 1 ? 1 : column; c <= ed.settings.cells_per_line; ++c) {
    if (tab_stop_at(ed, c)) return c;
  }
  return 0;
}

enum class Align { left, center, right };

void align_line(Editor& ed, Align how, const char* name) {
  if (ed.settings.ink_only_view) return;
  DocumentState& doc = ed.doc;
  char* const text = doc.current_line->text;
  const int len = trimmed_length(text);
  int first = 0;
  while (first < len && text[first] == ' ') ++first;
  const int n = len - first;
  const int width = ed.settings.cells_per_line;
  const int col = doc.cursor_column;
  const int half = width / 2;
  int k = 0;
  switch (how) {
    case Align::left:
      k = col < half ? col - 1 : 0;
      break;
    case Align::center:
      k = col <= half ? (width - n) / 2 : (width - n - (width - col + 1)) / 2;
      break;
    case Align::right:
      k = col <= half ? width - n : width - n - (width - col + 1);
      break;
  }
  if (n > 0 && k >= 0 && k + n <= width) {
    const std::string cells(text + first, static_cast<size_t>(n));
    std::memset(text, ' ', static_cast<size_t>(k));
    // The cells are copied without their end; end_text_at ends the line after them.
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
    std::memcpy(text + k, cells.data(), cells.size());
    end_text_at(ed, text, k + n);
    redraw_current_line(ed);
    send_message(ed, {.spoken = sj(name), .plain = sj(name), .quiet_inside = true});
    doc.document_modified = true;
  }
  CursorDown(ed);
}

}  // namespace

void TabStopToggle(Editor& ed) {
  const int column = ed.doc.cursor_column;
  // The table has a stop for each of the 65 columns; a column past them has none to change.
  if (column < 1 || column > kTabColumns) return;
  auto& stop = ed.settings.tab_stops[static_cast<size_t>(column)];
  stop = stop ? 0 : 1;
  speak_position(ed, 0);
  const std::string spoken = format_text(sj("ﾀﾌﾞ %s").c_str(), sj(stop ? "ｾｯﾃｲ" : "ｶｲｼﾞｮ").c_str());
  send_message(ed,
               {.spoken = spoken,
                .plain = spoken,
                .display = format_text(sj("タブ%s").c_str(), sj(stop ? "設定" : "解除").c_str()),
                .hold = true,
                .quiet_inside = true});
  if (!ed.screen.tab_ruler_shown) {
    show_tab_ruler(ed);
    ed.platform.clock->sleep_ms(kRulerShownMs);
    show_status(ed);
  }
}

void TabForward(Editor& ed) {
  // Stops kept from a wider document do not count: with none within the width, nothing moves.
  if (stop_from(ed, 1) == 0) return;
  DocumentState& doc = ed.doc;
  int column = doc.cursor_column;
  do {
    if (++column > ed.settings.cells_per_line) column = 1;
  } while (!tab_stop_at(ed, column));
  doc.cursor_column = column;
  if (ed.settings.speech_on()) speak_position(ed, 0);
}

void TabIndent(Editor& ed) {
  if (ed.settings.ink_only_view) return;
  DocumentState& doc = ed.doc;
  char* const text = doc.current_line->text;
  int stop = stop_from(ed, doc.cursor_column);
  const int len = trimmed_length(text);
  int blanks = 0;
  while (blanks < len && text[blanks] == ' ') ++blanks;
  // With the store full the blanks could not be typed again: the line is left as it is.
  if (stop > 0 && len > 0 && blanks + 1 <= stop && !doc.store_overflowed) {
    // The first word must still fit in the line.
    const int word = first_word_length(ed, text + blanks);
    if (stop - 1 + word > ed.settings.cells_per_line) stop = ed.settings.cells_per_line - word + 1;
    if (stop < 1) stop = 1;
    for (int i = 0; i < blanks; ++i) push_deleted_cell(ed, 0, kBlankCell);
    std::memmove(text, text + blanks, static_cast<size_t>(len - blanks) + 1);
    store_trimmed(ed, text);
    // The blanks are inserted whatever the insert mode, so no text is overwritten.
    const int insert_mode = ed.settings.insert_mode;
    const bool quiet = ed.edit.quiet;
    ed.settings.insert_mode = 1;
    ed.edit.quiet = true;
    for (int i = 1; i < stop; ++i) {
      doc.cursor_column = 1;
      typed_cell(ed, kBlankCell);
    }
    ed.settings.insert_mode = insert_mode;
    ed.edit.quiet = quiet;
    redraw_current_line(ed);
    doc.cursor_column = stop;
    send_message(ed, {.spoken = sj("ﾀﾌﾞ ｽﾍﾟｰｽ"), .plain = sj("ﾀﾌﾞ ｽﾍﾟｰｽ"), .quiet_inside = true});
    doc.document_modified = true;
  }
  CursorDown(ed);
}

void AlignLeft(Editor& ed) {
  align_line(ed, Align::left, "ﾋﾀﾞﾘ ﾖｾ");
}
void AlignCenter(Editor& ed) {
  align_line(ed, Align::center, "ｾﾝﾀﾘﾝｸﾞ");
}
void AlignRight(Editor& ed) {
  align_line(ed, Align::right, "ﾐｷﾞ ﾖｾ");
}

}  // namespace tevo
