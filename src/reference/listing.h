#pragma once
#include <cstdio>

namespace tevo {

struct Editor;

// Where a listing goes: the screen, a results file, the printer, or the help viewer's screen
// (pages of 22 lines instead of 23).
enum class OutputMode : int { help = -1, screen = 0, file = 1, printer = 2 };

// The state of one listing, shared by the dictionary search, the file search and the help.
struct Listing {
  OutputMode mode = OutputMode::screen;
  int lines_listed = 0;
  std::FILE* results = nullptr;  // the open results file (mode file), not owned
  bool output_aborted = false;   // the printer gave up
};

// The lines of one screen page of a listing.
int listing_page_lines(const Listing& listing);

// After `count` lines have been listed: 1 go on, 0 stop. ESC (or STOP) stops; on the screen
// SPACE pauses until the next key, and after each full page the "more>" pager waits for RETURN
// or SPACE (go on) or ESC (stop), while 8, 2, 4 and 6 move the cursor over the screen.
int continue_listing(Editor& ed, const Listing& listing, int count);

}  // namespace tevo
