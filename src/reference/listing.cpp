/*
 * Sends listed lines to the screen, a results file or the printer and decides after a line whether
 * the listing goes on. list_line passes the pieces of a line to listing_write, ends it, counts it
 * in the shared Listing and hands back the answer of continue_listing, which polls the keys and
 * opens the pager at a full page. The caller has to stop at a 0. The Listing only borrows its file
 * and printer, so both must stay open while lines are written; with a null pointer the text is
 * dropped.
 */
#include "reference/listing.h"

#include "editor/editor.h"
#include "platform/cp932.h"
#include "print/print_output.h"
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
    // The trail byte is read too, so that it is not taken for a key of its own; the pair 81h 40h,
    // the full-width blank, counts as SPACE and other pairs do nothing.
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
        // Columns go in steps of two and wrap: from column 6, just after the prompt, the key 4
        // leads to columns 4, 2 and then 80.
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
  // The cursor returns to where the listing left it, and once more after the blanks, which move it
  // on.
  move_console_cursor(ed, kept_row + 1, kept_column + 1);
  ed.platform.console->write("     ");
  move_console_cursor(ed, kept_row + 1, kept_column + 1);
  return result;
}

}  // namespace

void listing_write(Editor& ed, Listing& listing, std::string_view text, int colour) {
  switch (listing.mode) {
    case OutputMode::file:
      if (listing.results != nullptr) std::fwrite(text.data(), 1, text.size(), listing.results);
      break;
    case OutputMode::printer:
      if (listing.printer != nullptr) print_text(*listing.printer, text);
      break;
    default:
      if (colour != 0) ed.platform.console->write(format_text("\x1b[%dm", colour));
      ed.platform.console->write(text);
      if (colour != 0) ed.platform.console->write("\x1b[0m");
      break;
  }
}

void listing_line_end(Editor& ed, Listing& listing) {
  if (listing.mode == OutputMode::printer) {
    if (listing.printer != nullptr) print_raw(*listing.printer, "\r\n");
  } else if (listing.mode == OutputMode::screen) {
    // The listing runs over the editing screen: what that left on the row goes.
    listing_write(ed, listing, "\x1b[K\r\n");
  } else {
    listing_write(ed, listing, "\r\n");
  }
}

// Steps through the line from its start even when `from` is further on, because a byte taken from
// the middle cannot be told to be lead or trail. Searching 41h in the pair 83h 41h finds nothing:
// the step of 2 passes over the trail byte. An empty key answers npos, which keeps the loop in
// list_line from running forever.
size_t find_on_character(std::string_view line, std::string_view key, size_t from) {
  if (key.empty()) return std::string_view::npos;
  size_t at = 0;
  while (at < line.size()) {
    if (at >= from && line.substr(at, key.size()) == key) return at;
    at += is_sjis_lead(static_cast<uint8_t>(line[at])) && at + 1 < line.size() ? 2 : 1;
  }
  return std::string_view::npos;
}

int list_line(Editor& ed, Listing& listing, std::string_view line, bool highlight) {
  constexpr int kHighlight = 33;
  size_t start = 0;
  const std::string_view key = listing.highlight_key;
  if (highlight) {
    for (size_t at = find_on_character(line, key); at != std::string_view::npos;
         at = find_on_character(line, key, start)) {
      listing_write(ed, listing, line.substr(start, at - start));
      if (listing.mode == OutputMode::printer && listing.printer != nullptr) {
        ink_underline(*listing.printer, true);
        listing_write(ed, listing, key);
        ink_underline(*listing.printer, false);
      } else {
        listing_write(ed, listing, key, kHighlight);
      }
      // The search goes on behind the hit, so hits do not overlap: AA in AAA is marked once and
      // the last A follows as plain text.
      start = at + key.size();
    }
  }
  listing_write(ed, listing, line.substr(start));
  listing_line_end(ed, listing);
  ++listing.lines_listed;
  ++listing.file_hits;
  if (ed.settings.beep_on_messages) beep_once(ed);
  return continue_listing(ed, listing, listing.lines_listed);
}

int report_no_hits(Editor& ed, Listing& listing, std::string_view key, int count) {
  if (count != 0) return 1;
  const std::string text = "\"" + std::string(key) + "\"" + sj("  検索数 0");
  if (listing.mode == OutputMode::printer) {
    listing_write(ed, listing, listing.margin + text);
    listing_line_end(ed, listing);
    return 1;
  }
  listing_write(ed, listing, text);
  listing_line_end(ed, listing);
  if (listing.mode == OutputMode::file) return 1;
  send_message(ed, {.spoken = sj("ｹｯｶ 0ｹﾝ"), .plain = sj("ｹｯｶ 0ｹﾝ"), .beep = Beep::twice_if_asked});
  // The file and the printer have returned by now; here the line takes up a row and has to count
  // towards the page.
  ++listing.lines_listed;
  return continue_listing(ed, listing, listing.lines_listed);
}

int listing_page_lines(const Listing& listing) {
  return listing.mode == OutputMode::help ? 22 : 23;
}

int continue_listing(Editor& ed, const Listing& listing, int count) {
  if (listing.mode == OutputMode::file || listing.mode == OutputMode::printer) {
    if (listing.mode == OutputMode::printer && listing.output_aborted) return 0;
    // A write error shows at the flush: the listing stops at the next line.
    if (listing.mode == OutputMode::file && listing.results != nullptr &&
        (std::fflush(listing.results) != 0 || std::ferror(listing.results) != 0))
      return 0;
    return (PollKey(ed) & 0xFF) == kEsc ? 0 : 1;
  }
  const uint16_t key = PollKey(ed);
  if ((key & 0xFF) == kEsc) return 0;
  if (key == kSpace && ReadPromptChar(ed) == kEsc) return 0;
  // With 23 lines to a page the pager comes at 23, 46 and so on; a count of 0 would bring it up
  // too.
  if (count % listing_page_lines(listing) != 0) return 1;
  return more_pager(ed, listing);
}

}  // namespace tevo
