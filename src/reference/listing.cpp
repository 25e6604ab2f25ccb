#include "reference/listing.h"

#include "editor/editor.h"
#include "platform/cp932.h"
#include "ui/cursor.h"
#include "ui/keyboard_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"

namespace tevo {
namespace {

constexpr uint8_t kEsc = 0x1B, kReturn = 0x0D, kSpace = 0x20;

void move_console_cursor(Editor& ed, int row, int column) {
  ed.platform.console->write(format_text("\x1b[%d;%dH", row, column));
}

// The pager at a full page: 1 go on, 0 stop.
int more_pager(Editor& ed, const Listing& listing) {
  auto& screen = *ed.platform.screen;
  const int kept_row = screen.cursor_row, kept_column = screen.cursor_column;
  show_cursor(ed, true);
  if (listing.mode == OutputMode::screen) ed.platform.console->write("\r\n");
  move_console_cursor(ed, 24, 1);
  ed.platform.console->write("more>");
  send_message(ed, {.spoken = sj("ﾓｱｰ"), .plain = "MORE"});
  const int last_row = ed.settings.text_rows + 3;
  int row = screen.cursor_row + 1, column = screen.cursor_column + 1;
  int result = -1;
  while (result < 0) {
    uint8_t c = ReadPromptChar(ed);
    if (starts_double_byte(ed, c)) {
      const uint8_t trail = ReadPromptChar(ed);
      c = (c == 0x81 && trail == 0x40) ? kSpace : 0;
    }
    switch (c) {
      case kReturn:
      case kSpace:
        result = 1;
        break;
      case kEsc:
        result = 0;
        break;
      case '8':
        row = row <= 1 ? last_row : row - 1;
        break;
      case '2':
        row = row >= last_row ? 1 : row + 1;
        break;
      case '4':
        column = column <= 2 ? 80 : column - 2;
        break;
      case '6':
        column = column >= 79 ? 1 : column + 2;
        break;
      default:
        break;
    }
    if (result < 0) move_console_cursor(ed, row, column);
  }
  show_cursor(ed, false);
  move_console_cursor(ed, kept_row + 1, kept_column + 1);
  ed.platform.console->write("     ");
  move_console_cursor(ed, kept_row + 1, kept_column + 1);
  return result;
}

}  // namespace

int listing_page_lines(const Listing& listing) {
  return listing.mode == OutputMode::help ? 22 : 23;
}

int continue_listing(Editor& ed, const Listing& listing, int count) {
  if (listing.mode == OutputMode::file || listing.mode == OutputMode::printer) {
    if (listing.mode == OutputMode::printer && listing.output_aborted) return 0;
    if (listing.mode == OutputMode::file && listing.results != nullptr &&
        std::ferror(listing.results) != 0)
      return 0;
    return (PollKey(ed) & 0xFF) == kEsc ? 0 : 1;
  }
  const uint16_t key = PollKey(ed);
  if ((key & 0xFF) == kEsc) return 0;
  if (key == kSpace && ReadPromptChar(ed) == kEsc) return 0;
  if (count % listing_page_lines(listing) != 0) return 1;
  return more_pager(ed, listing);
}

}  // namespace tevo
