#include "app/run_editor.h"

#include <cstdlib>

#include "app/editor_loop.h"
#include "editor/editor.h"
#include "shell/fatal_stop.h"
#include "shell/hang_up.h"
#include "shell/program_directory.h"

namespace tevo {

int run_editor(Editor& ed, std::string_view program_path, const std::vector<std::string>& args,
               const StartHooks& hooks) {
  try {
    if (start_up(ed, program_path, args, hooks)) {
      finish_start_up(ed);
      editor_loop(ed);
      if (ed.settings.keep_profile) ed.shell.profile_write_pending = true;
    }
    exit_routine(ed);
    return ed.shell.fatal ? 1 : 0;
  } catch (const FatalStop&) {
    try {
      exit_routine(ed);
    } catch (...) {
    }
    return 1;
  } catch (const HangUp& h) {
    // The terminal is gone or the program was told to end: nothing may wait for a key now.
    try {
      const std::string own = program_directory();
      const char* home = std::getenv("HOME");
      const KeptWork kept = keep_unsaved_work(ed, {own, home != nullptr ? home : ""});
      ed.shell.exit_note = kept_work_note(kept);
      // The terminal that would show the note may be gone: the log keeps it.
      if (!ed.shell.exit_note.empty()) log_exit_note(own + "TEVO.LOG", ed.shell.exit_note);
    } catch (...) {
    }
    try {
      exit_routine(ed);
    } catch (...) {
    }
    return 128 + h.signal;
  }
}

}  // namespace tevo
