/*
 * Shifts the text of the current line to the left, the middle or the right, within a space the
 * cursor column can narrow. The three commands share one routine, which goes down a line even when
 * the text could not be moved, so repeating a command works through successive lines.
 */
#include <cstring>
#include <string>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "editor/feedback.h"
#include "editor/line_text.h"
#include "editor/redraw_seams.h"
#include "platform/cp932.h"

namespace tevo {
namespace {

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
      // k is the number of blanks before the text. Past the middle, the cells from the cursor on
      // are left out: width 32, n 10, col 20 gives (32 - 10 - 13) / 2 = 4.
      k = col <= half ? (width - n) / 2 : (width - n - (width - col + 1)) / 2;
      break;
    case Align::right:
      k = col <= half ? width - n : width - n - (width - col + 1);
      break;
  }
  // Both bounds are needed: 33 cells centred in 32 give k = -1 / 2 = 0, which only the second one
  // refuses.
  if (n > 0 && k >= 0 && k + n <= width) {
    // Copied first, because the blanks may overwrite cells that are still to be moved.
    const std::string cells(text + first, static_cast<size_t>(n));
    std::memset(text, ' ', static_cast<size_t>(k));
    std::memcpy(text + k, cells.data(), cells.size());
    end_text_at(ed, text, k + n);
    redraw_current_line(ed);
    say(ed, sj(name), sj(name));
    doc.document_modified = true;
  }
  CursorDown(ed);
}

}  // namespace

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
