/*
 * Remembers the current drive and directory in ed.filer and returns to them later; the single
 * saved place means a second save_directory replaces the first.
 */
#include "files/saved_directory.h"

#include "editor/editor.h"
#include "files/drive_check.h"
#include "platform/dos.h"

namespace tevo {

void save_directory(Editor& ed) {
  platform::Dos& dos = *ed.platform.dos;
  ed.filer.saved_drive = dos.current_drive();
  ed.filer.saved_directory = dos.current_directory(ed.filer.saved_drive);
}

void restore_directory(Editor& ed) {
  const int drive = ed.filer.saved_drive;
  if (drive < 0 || check_drive_ready(ed, drive, kCheckRead) != 1) return;
  platform::Dos& dos = *ed.platform.dos;
  dos.select_drive(drive);
  // Drive numbers count from 0, so 2 gives "C:".
  dos.change_directory(std::string(1, static_cast<char>('A' + drive)) + ":" +
                       ed.filer.saved_directory);
}

}  // namespace tevo
