#pragma once
#include <cstdint>
#include <string>

namespace tevo {

struct Editor;

// The strings' field stands at this screen column of the message line, after the label.
inline constexpr int kSearchFieldColumn = 13;

// The three prompts that edit a string of the search: the replacement, the search string and
// the copy string (the search string, kept as it is).
enum class SearchField : uint8_t { replacement = 0, search = 1, copy = 2 };

// The search or replacement prompt with its label: 13 when the string was taken with RETURN,
// 27 when the prompt was left with ESC or is not available (the ink-print views).
uint8_t search_prompt(Editor& ed, SearchField kind);
// Edits the prompt's string in a braille field after the label, with the history on the Up and
// Down keys; ESC puts the string back as it was. Answers the ending key (13 or 27).
uint8_t edit_search_field(Editor& ed, SearchField kind);
// Puts a string at the front of the history: an entry already there moves up, a new one
// enters and, with the history full, the oldest drops out.
void add_to_search_history(Editor& ed, const std::string& cells);

// How a replace run goes.
enum class ReplaceRun : int8_t { cancelled = -1, all_at_once = 0, confirm_each = 1 };
// Asks for the search string, the replacement and whether to replace all at once.
ReplaceRun replace_prompts(Editor& ed);

// The next occurrence of search_string, starting at the cell after the saved column of the
// current line and going on line by line (never across a line end). Found: the cursor is on
// it (the text redrawn with `redraw`). Not found: false, and the caller puts saved_position
// back.
bool search_forward(Editor& ed, bool redraw);
// The occurrence at the cursor, with the question when `confirm`: false when the run is to
// stop (ESC, or the page store is full). `count` is raised for each replacement.
bool replace_one(Editor& ed, unsigned long& count, bool confirm);
// Replaces the occurrence at the cursor by replace_string; the next search starts after it.
void replace_at_cursor(Editor& ed);

// The screen keeps up with a search or check that went on to the next line: the cursor goes a
// row down until it is back on its saved row, then the text scrolls under it.
void follow_search_to_next_line(Editor& ed);

// Replaces the occurrences from the cursor's cell on, asking at each when `confirm`, until
// the text ends, ESC or a full page store stops the run. Answers the count of replacements;
// the cursor is left where the run ended.
unsigned long replace_from_cursor(Editor& ed, bool confirm);

// How the notation check ended.
enum class CheckEnd : int8_t { stopped = -1, found = 0, end_of_text = 1 };
// The notation check from the cell after the cursor: stops with the cursor on the first place
// that breaks a rule.
CheckEnd check_text(Editor& ed);
// The cell rules over the current line from column `start`: the column to look at, or 0.
int check_line(Editor& ed, int start);
// The line-break rule: the column of the current line where the next line's first word would
// still have fitted, or 0.
int check_wrap_gap(Editor& ed, bool page_line, int start_column);

}  // namespace tevo
