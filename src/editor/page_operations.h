#pragma once

namespace tevo {

struct Editor;

// Deletes the current line (into the line memory as a group of its own when `to_memory`); the
// first line, the end line and page-number lines are kept (the last refused with a report).
// Answers whether the line was deleted.
bool delete_current_line(Editor& ed, bool to_memory);
// Asks for a page range and deletes those pages into the line memory.
void delete_pages(Editor& ed);
// Brings the newest group of the line memory back before the current line (a group of whole
// pages, after a question, before the current page).
void call_back(Editor& ed);
// Writes running page numbers on the page-number lines from the current page on (`add`), or
// cuts those lines at the cursor column.
void page_numbers(Editor& ed, bool add);
// Gives the document a new number of lines per page: page-number lines of pages 2 and later
// are removed and new empty ones put at the new places. Answers whether it completed.
bool convert_lines_per_page(Editor& ed, int new_lines);

// The page number written on a page-number line: the number sign and the number's digits as
// cells (A..I for 1..9, J for 0). Reading stops at a blank or the end; answers -1 without a
// number sign at or before `from` (a column from 0, searched forwards first).
long read_page_number(const char* text, int from, int& sign_column);

}  // namespace tevo
