#pragma once

namespace tevo {

// State of the editing loop that command handlers read and set. (insert_mode lives in
// Settings, with the rest of the start group.)
struct LoopState {
  bool guide_refresh = true;    // rebuild the guide line at the top of the next pass
  bool announce_moves = true;   // cleared by a command to keep the next pass quiet
  bool redraw_pending = false;  // a text redraw stopped early for type-ahead
  bool redraw_may_stop = true;  // while false, a text redraw never stops early
  int last_spoken_page = 0;
  long last_spoken_line = 0;
  bool prev_key_was_cell = false;
};

}  // namespace tevo
