#pragma once
#include <string>
#include <vector>

#include "interchange/plain_book.h"

namespace tevo {

// A line as a reader found it: its cells and where it starts in the file.
struct SourceLine {
  std::string cells;
  long line = 1;
  long column = 1;
};

// What a reader found, before it is laid out in the book's pages.
struct SourceBook {
  CatalogRecord catalog;
  std::vector<std::vector<SourceLine>> pages;
  int cells_per_line = 0;  // what the file says, or 0
  int lines_per_page = 0;
};

// Lays what was read out as a book: the cells per line and lines per page chosen (or those of
// the file, or the longest line and page it holds, kept within the data file's limits); a line
// longer than the cells per line is cut as the editor's word wrap cuts it, or refused; a page
// longer than the lines per page goes on over the next page.
BookResult lay_out_book(SourceBook source, const ImportOptions& options);

// The cells without their trailing blanks.
std::string trimmed_cells(std::string cells);

}  // namespace tevo
