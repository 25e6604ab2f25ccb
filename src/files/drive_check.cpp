#include "files/drive_check.h"

#include <cerrno>
#include <string>

#include "editor/editor.h"
#include "files/critical_error.h"
#include "files/dos_call.h"
#include "platform/cp932.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

// One probe. Device errors met here are recorded by the handler (probe_ok, probe_error).
void probe(Editor& ed, int drive, int mode, const std::string& directory) {
  platform::Dos& dos = *ed.platform.dos;
  const bool writing = mode != kCheckRead;
  const std::string name = directory + kProbeFileName;
  if (dos_call(ed, writing, [&] { return dos.drive_ready(drive); }) != 0) return;
  if (!writing) {
    uint8_t attributes = 0;
    dos_call(ed, false, [&] { return dos.get_attributes(name, attributes); });
    return;
  }
  int handle = -1;
  // A probe file without a name can never be left behind; where the file system cannot make
  // one, it is named.
  int err =
      dos_call(ed, true, [&] { return dos.open(name, platform::OpenMode::write_unnamed, handle); });
  if (err == 0) {
    dos.close(handle);
    return;
  }
  if (err != EOPNOTSUPP) return;
  err = dos_call(ed, true, [&] { return dos.open(name, platform::OpenMode::write_new, handle); });
  // Only a file this probe created is deleted: a file of that name that was there already is
  // the user's.
  if (err != 0) return;
  dos.close(handle);
  // Removed on every way out, a hang-up during the device-error question included.
  struct Removal {
    platform::Dos& dos;
    const std::string& name;
    bool done = false;
    ~Removal() {
      if (!done) dos.remove(name);
    }
  } removal{dos, name};
  dos_call(ed, true, [&] { return dos.remove(name); });
  removal.done = true;
}

}  // namespace

int check_drive_ready(Editor& ed, int drive, int mode, std::string_view directory) {
  FileState& f = ed.files;
  const char letter = static_cast<char>('A' + (drive >= 0 && drive < 26 ? drive : 0));
  f.drive_letter_text = std::string(1, letter);
  if (drive < 0 || drive >= ed.shell.drive_count) {
    report(ed, {.spoken = {f.drive_letter_text, sj(" ﾄﾞﾗ'ｲﾌﾞｶﾞ ｾﾂｿﾞｸｻﾚﾃﾏｾ*ﾝ")},
                .plain = f.drive_letter_text + sj(" ﾄﾞﾗｲﾌﾞｶﾞ ｾﾂｿﾞｸｻﾚﾃﾏｾﾝ"),
                .display = format_text(sj("[%s:]ドライブが接続されていません").c_str(),
                                       f.drive_letter_text.c_str()),
                .beep = Beep::error});
  } else {
    std::string where(directory);
    if (where.empty()) where = f.drive_letter_text + ":";
    for (;;) {
      f.probe_active = true;
      f.probe_ok = true;
      probe(ed, drive, mode, where);
      f.probe_active = false;
      if (f.probe_ok) return 1;
      const std::string spoken = device_error_spoken(ed, f.probe_error);
      const std::string shown = device_error_display(ed, f.probe_error);
      const uint8_t key = report(
          ed,
          {.spoken = format_text(sj("%s'ｷｰｦ ｵｼﾃ ｸﾀﾞｻ*ｲ").c_str(), spoken.c_str()),
           .plain = without_marks(spoken),
           .display = format_text(sj(" %s キーを押して下さい [ESC]中止").c_str(), shown.c_str()),
           .beep = Beep::error});
      if (key == 0x1B) break;
    }
  }
  if (ed.settings.beep_on_messages) beep_once(ed);
  return 0;
}

void count_drives(Editor& ed) {
  platform::Dos& dos = *ed.platform.dos;
  const int was = dos.current_drive();
  // Stops at the first drive that refuses, so the counted drives are 0 to count - 1 without gaps.
  // Selecting changes the current drive, which is why it is noted before and put back after.
  int count = 0;
  while (count < 26 && dos.select_drive(count)) ++count;
  dos.select_drive(was);
  ed.shell.drive_count = count > 0 ? count : 1;
}

}  // namespace tevo
