/*
 * Shows a help text over the whole screen in pages of 22 lines, round and round until the user
 * leaves. show_help opens the file before it touches the screen, then feeds it block by block
 * through read_block to show_help_block, which writes the lines and leaves the waiting to
 * continue_listing. A 0 from there travels back up and ends the loop. The file position is the
 * state carried between blocks: a rewind at the end of the file makes the next read start at the
 * first page.
 */
#include "reference/help_viewer.h"

#include <string>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "platform/cp932.h"
#include "reference/listing.h"
#include "reference/reference_file.h"
#include "reference/reference_screen.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

constexpr int kHelpPageLines = 22;
constexpr int kScreenColumns = 80;

// One help line as shown: control characters as "_", cut to the row at a character boundary.
std::string shown_help_line(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::string shown(line.substr(0, fit_text(line, kScreenColumns)));
  // Going byte by byte is fine, since a CP932 trail byte is never below 40h nor 7Fh; a tab or an
  // ESC in the text thus cannot move the cursor.
  for (char& c : shown) {
    const auto b = static_cast<uint8_t>(c);
    if (b < 0x20 || b == 0x7F) c = '_';
  }
  return shown;
}

// Reads one byte ahead and puts it back, because a read that stops exactly at the end does not yet
// raise the end-of-file state.
bool at_end(std::FILE* file) {
  const int c = std::fgetc(file);
  if (c == EOF) return true;
  std::ungetc(c, file);
  return false;
}

}  // namespace

int show_help_block(Editor& ed, Listing& listing, std::FILE* file, std::string_view block) {
  auto& console = *ed.platform.console;
  listing.mode = OutputMode::help;
  int count = 0;
  ed.platform.screen->clear_row(23, platform::attr::white);
  write_clipped(ed, 23, 9, sj("[ESC] 説明終了 [SPACE]次頁"), platform::attr::white);
  console.write("\x1b[2;1H");
  int result = 1;
  size_t start = 0;
  while (result == 1 && start < block.size()) {
    size_t end = block.find('\n', start);
    if (end == std::string_view::npos) end = block.size();
    console.write(shown_help_line(block.substr(start, end - start)));
    console.write("\x1b[K");
    start = end + 1;
    ++count;
    if (continue_listing(ed, listing, count) == 0) {
      result = 0;
      break;
    }
    console.write("\r\n");
    if (count % kHelpPageLines == 0) console.write("\x1b[2;1H");
  }
  if (result == 1 && at_end(file)) {
    // The last page is filled out and waits like the others (unless it just did), then the
    // help starts again from its first page.
    if (count % kHelpPageLines != 0) {
      // With 50 lines in the block the third page holds 6, so 16 blank rows take count to 66; the
      // 22 passed on then counts as a full page.
      while (count % kHelpPageLines != 0) {
        console.write("\x1b[K\r\n");
        ++count;
      }
      result = continue_listing(ed, listing, kHelpPageLines);
    }
    if (result == 1) std::rewind(file);
  }
  ed.platform.screen->clear_row(23, platform::attr::white);
  return result;
}

void show_help(Editor& ed) {
  const std::string name = ed.settings.reference_files[2];
  const FileHandle file = open_reference_file(ed, name);
  if (!file) {
    send_message(ed, {.spoken = {name, sj("ｶﾞ ﾐﾂｶﾘﾏｾﾝ")},
                      .plain = name + sj(" ｶﾞ ﾐﾂｶﾘﾏｾﾝ"),
                      .display = name + sj(" がみつかりません"),
                      .beep = Beep::error,
                      .hold = true});
    return;
  }
  KeptScreen kept;
  enter_reference_screen(ed, kept);
  send_message(ed, {.spoken = sj("ﾍ'ﾙﾌﾟ"), .plain = sj("ﾍﾙﾌﾟ ｶﾞﾒﾝ"), .beep = Beep::once_if_asked});
  Listing listing{.mode = OutputMode::help};
  bool more = true;
  while (more) {
    const auto block = read_block(file.get());
    if (!block) break;
    more = show_help_block(ed, listing, file.get(), *block) == 1;
  }
  leave_reference_screen(ed, kept);
  send_message(ed, {.spoken = sj("ﾍﾝｼｭｰ"), .beep = Beep::twice_if_asked});
}

void Help(Editor& ed) {
  show_help(ed);
}

}  // namespace tevo
