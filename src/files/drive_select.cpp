#include "files/drive_select.h"

#include <algorithm>

#include "editor/editor.h"
#include "files/drive_check.h"
#include "files/file_listing.h"
#include "files/file_purposes.h"
#include "files/filer_tables.h"
#include "platform/cp932.h"
#include "platform/dos.h"
#include "platform/dos_path.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"

namespace tevo {
namespace {

constexpr uint8_t kRight = 0x1C, kLeft = 0x1D;

// Full-width "Ａ" + d.
std::string wide_letter(int d) {
  // CP932 places the full-width capitals in a row from 0x8260, so d = 2 gives the bytes 82 62,
  // "Ｃ".
  const int code = 0x8260 + d;
  return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

void draw_drives(Editor& ed, FilePurpose purpose, int n, int cursor) {
  const int row = message_row(ed);
  const uint8_t colour = purpose_colour(purpose);
  write_clipped(ed, row, 0, std::string(80, '='), colour);
  write_clipped(ed, row, 2, sj(" ドライブ選択  "), colour);
  for (int d = 0; d < n; ++d) {
    const uint8_t c = d == cursor ? static_cast<uint8_t>(colour | platform::attr::reverse) : colour;
    write_clipped(ed, row, 17 + 3 * d, wide_letter(d), c);
    write_clipped(ed, row, 19 + 3 * d, " ", colour);
  }
  ed.platform.screen->touch();
}

}  // namespace

DriveChoice select_drive(Editor& ed, std::string& path, FilePurpose purpose) {
  platform::Dos& dos = *ed.platform.dos;
  const platform::PathParts kept = platform::split_path(path);
  const int n = std::clamp(ed.shell.drive_count, 1, kMaxOfferedDrives);
  int cursor = std::clamp(dos.current_drive(), 0, n - 1);
  for (;;) {
    draw_drives(ed, purpose, n, cursor);
    const std::string said = format_text(sj("ﾄﾞﾗｲﾌﾞ %c").c_str(), 'A' + cursor);
    send_message(ed, {.spoken = said, .plain = said});
    uint8_t key = ReadFreshChar(ed);
    if (!is_link_key(key) && starts_double_byte(ed, key)) {
      ReadPromptChar(ed);
      continue;
    }
    if (key >= 'a' && key <= 'z') key = static_cast<uint8_t>(key - 'a' + 'A');
    if (key == kRight || key == kLinkRight) {
      if (cursor + 1 < n)
        ++cursor;
      else
        beep_once(ed);
    } else if (key == kLeft || key == kLinkLeft) {
      if (cursor > 0)
        --cursor;
      else
        beep_once(ed);
    } else if (key >= 'A' && key < 'A' + n) {
      cursor = key - 'A';
    } else if (key == 0x0D) {
      if (check_drive_ready(ed, cursor, kCheckRead) == 1) break;
    } else if (key == 0x1B) {
      clear_message_line(ed);
      return DriveChoice::cancelled;
    }
  }
  dos.select_drive(cursor);
  path = kept.name + kept.ext;
  const Listing found = list_files(ed, path, purpose);
  clear_message_line(ed);
  return found != Listing::nothing ? DriveChoice::listed : DriveChoice::empty;
}

}  // namespace tevo
