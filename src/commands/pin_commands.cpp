// The notetaker's display commands: the line at the cursor on the display, moving by lines
// with the display following, the 20-cell halves, and sending pages over the port.
#include <string_view>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "platform/cp932.h"
#include "serial/link.h"
#include "serial/page_transfer.h"
#include "speech/read_aloud.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

std::string_view current_cells(const Editor& ed) {
  const LineRecord* line = ed.doc.current_line;
  return line != nullptr && line->text != nullptr ? std::string_view(line->text) : "";
}

// Page-number lines are ordinary lines while a display command moves and shows.
struct PageLinesAsText {
  explicit PageLinesAsText(Editor& e) : ed(e), was(e.edit.page_skip_off) {
    ed.edit.page_skip_off = true;
  }
  ~PageLinesAsText() { ed.edit.page_skip_off = was; }
  PageLinesAsText(const PageLinesAsText&) = delete;
  PageLinesAsText& operator=(const PageLinesAsText&) = delete;
  Editor& ed;
  bool was;
};

void show_and_read(Editor& ed) {
  // With the link on the editing loop shows the line after every command.
  if (!ed.settings.notetaker_link) pin_show_line(ed);
  read_line(ed, current_cells(ed));
}

// Steps to the next or previous line, once more when it is the line these commands showed
// last. False when there is no other line to go to.
bool step(Editor& ed, void (*move)(Editor&)) {
  move(ed);
  if (ed.doc.current_line_no == ed.link.last_pin_line) move(ed);
  if (ed.doc.current_line_no == ed.link.last_pin_line) return false;
  ed.link.last_pin_line = ed.doc.current_line_no;
  return true;
}

}  // namespace

void PinShowLine(Editor& ed) {
  PageLinesAsText page_lines(ed);
  show_and_read(ed);
}

void PinModeCycle(Editor& ed) {
  ed.link.display_position_mode = (ed.link.display_position_mode + 1) % 3;
  PinShowLine(ed);
}

void PinNextLine(Editor& ed) {
  if (!step(ed, CursorDown)) return;
  if (!ed.settings.notetaker_link) pin_show_line(ed);
  const std::string_view cells = current_cells(ed);
  if (ed.settings.breath_pause) {
    const size_t text_at = cells.find_first_not_of(' ');
    if (text_at == std::string_view::npos) {
      send_message(ed, {.spoken = sj("~ｸｳﾊｸ ｷﾞｮｰ")});
      return;
    }
    if (text_at > 0) {
      std::string spoken = sj("~ﾀﾞﾝﾗｸ");
      if (text_at != 2) spoken += format_text(" %d", static_cast<int>(text_at));
      send_message(ed, {.spoken = spoken});
      return;
    }
  }
  read_line(ed, cells);
}

void PinPreviousLine(Editor& ed) {
  PageLinesAsText page_lines(ed);
  if (!step(ed, CursorUp)) return;
  show_and_read(ed);
}

void PinScrollBack(Editor& ed) {
  pin_scroll(ed, 29);
}
void PinScrollForward(Editor& ed) {
  pin_scroll(ed, 28);
}

void LinkOutput(Editor& ed) {
  link_output(ed);
}

}  // namespace tevo
