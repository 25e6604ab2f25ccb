#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace tevo {

struct Editor;
struct PrintOutput;

// Where a listing goes: the screen, a results file, the printer, or the help viewer's screen
// (pages of 22 lines instead of 23).
enum class OutputMode : int { help = -1, screen = 0, file = 1, printer = 2 };

// The state of one listing, shared by the dictionary search, the file search and the help.
struct Listing {
  OutputMode mode = OutputMode::screen;
  int lines_listed = 0;
  std::FILE* results = nullptr;    // the open results file (mode file), not owned
  bool output_aborted = false;     // the printer gave up
  PrintOutput* printer = nullptr;  // the ink printer (mode printer), not owned
  std::string margin;              // the blanks before each printed line
  std::string highlight_key;       // marked in the lines listed with highlighting
  int file_hits = 0;               // lines listed from the file being searched
};

// Text written as it stands in the listing's output: on the screen in `colour` (an SGR number,
// 0 the normal colour), into the results file, or to the printer.
void listing_write(Editor& ed, Listing& listing, std::string_view text, int colour = 0);
// The end of a listed line: CR LF on the screen and in the file, raw on the printer.
void listing_line_end(Editor& ed, Listing& listing);

// Where `key` next stands in `line` from `from` on, starting on a character (never on the
// trail byte of a double-byte character); npos when nowhere.
size_t find_on_character(std::string_view line, std::string_view key, size_t from = 0);

// One listed line: with `highlight` each occurrence of highlight_key is marked (screen: the
// highlight colour, printer: underlined, file: unmarked). Counts the line and asks
// continue_listing: 1 go on, 0 stop.
int list_line(Editor& ed, Listing& listing, std::string_view line, bool highlight);

// When `count` is 0: "\"KEY\"  検索数 0" in the listing's output (announced on the screen),
// counted as a listed line. Answers 1 go on, 0 stop.
int report_no_hits(Editor& ed, Listing& listing, std::string_view key, int count);

// The lines of one screen page of a listing.
int listing_page_lines(const Listing& listing);

// After `count` lines have been listed: 1 go on, 0 stop. ESC (or STOP) stops; on the screen
// SPACE pauses until the next key, and after each full page the "more>" pager waits for RETURN
// or SPACE (go on) or ESC (stop), while 8, 2, 4 and 6 move the cursor over the screen.
int continue_listing(Editor& ed, const Listing& listing, int count);

}  // namespace tevo
