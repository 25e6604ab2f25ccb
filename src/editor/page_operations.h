#pragma once
#include <cstdint>

namespace tevo {

struct Editor;

// The page operations do their work and answer what happened; the commands say it and ask
// their questions.

enum class LineDeletion : uint8_t {
  deleted,
  kept,       // the first line or the end line: nothing to say
  page_line,  // a page-number line is never deleted
};
// Deletes the current line (into the line memory as a group of its own when `to_memory`).
LineDeletion delete_current_line(Editor& ed, bool to_memory);
// Deletes pages range_first_page .. range_last_page (as the page-range confirmation left them)
// into the line memory.
void delete_pages(Editor& ed);

enum class Recall : uint8_t {
  recalled,
  nothing,       // the line memory is empty (or its group could not come back)
  on_page_line,  // lines are never recalled onto a page-number line
  stopped,       // no room: nothing moved
};
// Brings the newest group of the line memory back: a group of whole pages before the current
// page (recall_pages), any other before the current line (recall_lines).
Recall recall_pages(Editor& ed);
Recall recall_lines(Editor& ed);

// From the current page-number line on, writes running page numbers from next_page_number at
// number_column (`add`), or cuts the page-number lines at number_column; then redraws.
void write_page_numbers(Editor& ed, bool add);

enum class Conversion : uint8_t {
  complete,
  no_room,     // the new page-number lines would not fit: the document is as it was
  incomplete,  // a page-number line could not be made midway
};
// Gives the document a new number of lines per page: page-number lines of pages 2 and later
// are removed and new empty ones put at the new places.
Conversion convert_lines_per_page(Editor& ed, int new_lines);

// The page number written on a page-number line: the number sign and the number's digits as
// cells (A..I for 1..9, J for 0). Reading stops at a blank or the end; answers -1 without a
// number sign at or before `from` (a column from 0, searched forwards first).
long read_page_number(const char* text, int from, int& sign_column);

}  // namespace tevo
