#include <algorithm>
#include <vector>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "files/ask_file_name.h"
#include "files/drive_check.h"
#include "files/file_delete.h"
#include "files/file_listing.h"
#include "files/file_messages.h"
#include "files/file_selector.h"
#include "platform/cp932.h"
#include "platform/dos.h"
#include "platform/dos_path.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"
#include "ui/screen.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

// A question's text leaves room for its " [Y/N] " on the message line.
constexpr size_t kQuestionRoom = 71;

int drive_of_path(Editor& ed, const std::string& path) {
  const int d = platform::drive_of(path);
  return d >= 0 ? d : ed.platform.dos->current_drive();
}

}  // namespace

Deletion delete_file(Editor& ed, std::string path) {
  platform::Dos& dos = *ed.platform.dos;
  trim_trailing_blanks(path);
  const bool beeps = ed.settings.beep_on_messages != 0;
  uint8_t attributes = 0;
  if (path.empty() || dos.get_attributes(path, attributes) != 0) {
    report(ed, {.spoken = {path, sj("ﾜ ﾐﾂｶﾘﾏｾ*ﾝ")},
                .plain = format_text(sj("%s ﾜ ﾐﾂｶﾘﾏｾﾝ").c_str(), path.c_str()),
                .display = with_path(sj("\"%s\"は見つかりません"), path)});
    return Deletion::kept;
  }
  const Answer answer =
      ask_question(ed,
                   {.spoken = {path, sj("ｻ'ｸｼﾞｮ ｼﾏｽｶ? YN ")},
                    .plain = format_text(sj("%s ｻｸｼﾞｮｼﾏｽｶ? YN ").c_str(), path.c_str()),
                    .display = with_path(sj("\"%s\" 削除しますか"), path, kQuestionRoom)},
                   QuestionMode::yes_no_escape);
  if (answer == Answer::escape) return Deletion::stopped;
  Deletion result = Deletion::kept;
  if (answer == Answer::yes) {
    const bool removed = check_drive_ready(ed, drive_of_path(ed, path), kCheckWrite) == 1 &&
                         (attributes & platform::dos_attr::directory) == 0 && dos.remove(path) == 0;
    if (removed) {
      result = Deletion::deleted;
    } else {
      report(ed, {.spoken = sj("ｻ'ｸｼﾞｮ ﾃﾞｷﾏｾ*ﾝ Y "),
                  .plain = sj("ｻｸｼﾞｮ ﾃﾞｷﾏｾﾝ Y"),
                  .display = with_path(sj("\"%s\" 削除できません"), path)});
    }
  }
  if (beeps) beep_twice(ed);
  return result;
}

void FileDelete(Editor& ed) {
  save_directory(ed);
  ed.filer.marking_enabled = true;
  std::string name;
  if (ask_file_name(ed, name, FilePurpose::deletion)) {
    int count = 0;
    const FilerList& list = ed.filer.list;
    const bool any_marked =
        std::any_of(list.entries.begin(), list.entries.end(),
                    [](const FilerEntry& e) { return e.state == EntryState::marked; });
    if (any_marked || name.empty()) {
      draw_filer_list(ed, FilePurpose::deletion);
      // The marked files lie in the directory the selector ended in.
      const std::string directory = ed.filer.parts.drive + ed.filer.parts.dir;
      const std::vector<FilerEntry> entries = list.entries;
      for (const FilerEntry& e : entries) {
        if (e.state != EntryState::marked) continue;
        const Deletion r = delete_file(ed, directory + e.name);
        if (r == Deletion::stopped) break;
        if (r == Deletion::deleted) ++count;
      }
      if (ed.shell.document_loaded) full_redraw(ed);
    } else {
      count = delete_file(ed, name) == Deletion::deleted ? 1 : 0;
    }
    const std::string n = format_text("%5d", count);
    // The count stays until the next key.
    send_message(ed,
                 {.spoken = format_text(sj("%s'ｺﾉ ﾌｧｲﾙｦ ｻ'ｸｼﾞｮ ｼﾏ'ｼﾀ").c_str(), n.c_str()),
                  .plain = format_text(sj("%s ｺ ｻｸｼﾞｮ ｼﾏｼﾀ").c_str(), n.c_str()),
                  .display = format_text(sj("%s 個のファイルを削除しました").c_str(), n.c_str()),
                  .hold = true});
  }
  if (ed.settings.beep_on_messages) beep_once(ed);
  ed.filer.marking_enabled = false;
  restore_directory(ed);
}

}  // namespace tevo
