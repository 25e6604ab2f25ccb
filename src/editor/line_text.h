#pragma once
#include "editor/document.h"

namespace tevo {

struct Editor;

// The byte that fills a line's text buffer after its terminating NUL.
inline constexpr char kTextFiller = static_cast<char>(0xFF);
inline constexpr BrailleCell kBlankCell = 0x20;

// Length of the text without its trailing blanks (0 for " ").
int trimmed_length(const char* text);
// Cells before the first blank or NUL, at most cells_per_line.
int first_word_length(const Editor& ed, const char* text);

// Ends the text at index k: NUL there and the filler after it up to cells_per_line + 1.
void end_text_at(const Editor& ed, char* text, int k);
// Puts the text back in its stored form: trailing blanks removed, " " when nothing is left,
// then ended as by end_text_at.
void store_trimmed(const Editor& ed, char* text);

// Page model: line n (from 1) is a page's first line, the page-number line when page lines
// are on.
bool is_page_line(const Editor& ed, long n);
long page_of_current_line(const Editor& ed);
long page_of_line(const Editor& ed, long n);

// The cell in column `column` (from 1) of a line: a blank after the text, and 0 (no cell) for
// a column before the first one, so a caller that steps back from column 1 never reads
// before the text.
BrailleCell cell_at_column(const LineRecord* line, int column);
// The cell just before the cursor on the current line, 0 in column 1.
BrailleCell cell_before_cursor(const Editor& ed);

}  // namespace tevo
