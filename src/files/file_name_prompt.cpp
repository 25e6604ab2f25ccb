// The plain form of the file-name prompt: the field and the resolution of a typed name,
// without the file selector.
#include "editor/editor.h"
#include "files/ask_file_name.h"
#include "files/drive_check.h"
#include "files/file_purposes.h"
#include "files/input_save_name.h"
#include "platform/cp932.h"
#include "platform/dos_path.h"
#include "serial/link.h"
#include "speech/speech.h"
#include "ui/line_input.h"
#include "ui/messages.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

constexpr int kFieldWidth = 63;

// The extensions a name typed without one is tried with, by purpose.
std::vector<int> extension_group(int purpose) {
  switch (purpose) {
    case 5:
      return {kExtBackup, kExtDataFile, kExtNab, kExtText};
    case 11:
      return {3};
    case 14:
      return {8};
    case 15:
      return {9};
    default:
      return {kExtDataFile, kExtNab};
  }
}

}  // namespace

int resolve_file_name(Editor& ed, std::string& path, int purpose) {
  platform::Dos& dos = *ed.platform.dos;
  sanitize_file_name(path);
  const int given = platform::drive_of(path);
  const int drive = given >= 0 ? given : dos.current_drive();
  ed.files.resolved_drive = drive;
  if (!check_drive_ready(ed, drive, kCheckRead)) return 0;
  platform::PathParts parts = platform::split_path(path);
  if (!parts.ext.empty() || parts.name.empty() || platform::has_wild_cards(path)) return 1;
  uint8_t attributes = 0;
  if (dos.get_attributes(path, attributes) == 0) return 1;
  // The first extension of the group that finds a file completes the name.
  for (const int ext : extension_group(purpose)) {
    platform::FindData found;
    if (dos.find_first(path + kDefaultExtensions[ext], platform::dos_attr::read_only, found) == 0) {
      const platform::PathParts on_disk = platform::split_path(found.name);
      parts.name = on_disk.name;
      parts.ext = on_disk.ext;
      path = platform::merge_path(parts);
      return 1;
    }
  }
  return 1;
}

int ask_file_name(Editor& ed, std::string& name, int purpose) {
  const FilePurpose& p = kFilePurposes[purpose >= 0 && purpose < kFilePurposeCount ? purpose : 0];
  const bool beeps = ed.settings.beep_on_messages != 0;
  clear_message_line(ed);
  std::string field = name.substr(0, kFieldWidth);
  pad_with_blanks(field, kFieldWidth);
  int start = 1;
  for (;;) {
    speak_message(ed, format_text(sj("%sﾌｧ'ｲﾙ").c_str(), sj(p.spoken).c_str()));
    speak_message(ed, field);
    if (beeps) beep_once(ed);
    const std::string label = sj(p.label) + sj("ファイル名：");
    const int row = message_row(ed);
    write_clipped(ed, row, 0, label, message_colour(ed));
    if (ed.settings.notetaker_link) {
      link_message(ed,
                   format_text(sj("%s ﾌｧｲﾙﾒｲ? %s").c_str(), sj(p.spoken).c_str(), field.c_str()));
    }
    auto& screen = *ed.platform.screen;
    screen.cursor_row = row;
    screen.cursor_column = static_cast<int>(label.size());
    const uint8_t key = LineInput(ed, field, false, start);
    start = 0;
    if (key == kKeyEsc) {
      name.clear();
      if (beeps) beep_once(ed);
      return 0;
    }
    if (key != kKeyReturn) continue;
    if (beeps) beep_twice(ed);
    std::string typed = field.substr(0, field.find_first_of(" \t"));
    trim_trailing_blanks(typed);
    if (typed.empty()) continue;
    name = typed;
    if (resolve_file_name(ed, name, purpose)) return 1;
  }
}

}  // namespace tevo
