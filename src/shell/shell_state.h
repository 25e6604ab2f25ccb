#pragma once
#include <string>
#include <vector>

#include "platform/text_screen.h"

namespace tevo {

// Program-wide state of start-up and the exit routine.
struct ShellState {
  bool starting_up = false;
  bool quit_requested = false;
  bool fatal = false;  // set by fatal_stop: the exit status becomes 1
  std::string start_dir;
  int help_count = 0;
  int drive_count = 1;
  bool profile_write_pending = false;        // write TEVO.PRF at exit
  bool profile_position_pending = false;     // first draw places the cursor at the profile position
  std::string size_prompt_default = "3222";  // default text of the cells-and-lines question
  bool speed_digit_given = false;  // option V came with a speed digit: send it at start-up
  // The console as it was after the banner: what another program is shown while it runs.
  platform::TextScreen::Rows screen_save_buffer{};
  bool document_loaded = false;
  // Display forms (CP932) of what start-up noticed about the terminal; shown once with the key
  // source when the editing screen first appears (their spoken forms went out at start-up).
  std::vector<std::string> start_notes;
  std::string exit_note;  // said on standard error once the terminal is given back (UTF-8)
};

}  // namespace tevo
