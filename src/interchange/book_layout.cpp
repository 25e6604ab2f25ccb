/*
 * Fits the lines a reader found into pages of one size. The order of the steps matters: blanks are
 * trimmed before the width is chosen, and long lines are cut before the page length is chosen,
 * because cutting adds lines. An error leaves the result without pages, though its catalog may be
 * filled.
 */
#include "interchange/book_layout.h"

#include <algorithm>
#include <string_view>

#include "editor/word_wrap.h"
#include "files/data_file_header.h"

namespace tevo {
namespace {

// The option wins over the file's value, and that over the longest found; a value of 0 or less
// counts as not given. For example chosen(0, 0, 50, 10, 40) answers 40.
int chosen(int option, int from_file, int longest, int low, int high) {
  if (option > 0) return std::clamp(option, low, high);
  if (from_file > 0) return std::clamp(from_file, low, high);
  return std::clamp(longest, low, high);
}

}  // namespace

std::string trimmed_cells(std::string cells) {
  while (!cells.empty() && cells.back() == ' ') cells.pop_back();
  return cells;
}

BookResult lay_out_book(SourceBook source, const ImportOptions& options) {
  BookResult result;
  PlainBook& book = result.book;
  book.catalog = std::move(source.catalog);
  if (source.pages.empty()) {
    result.error = FormatError{0, 0, "the file holds no braille", FormatFault::no_braille};
    return result;
  }
  size_t longest_line = 0;
  for (auto& page : source.pages) {
    for (auto& l : page) {
      l.cells = trimmed_cells(std::move(l.cells));
      longest_line = std::max(longest_line, l.cells.size());
    }
  }
  book.cells_per_line = chosen(options.cells_per_line, source.cells_per_line,
                               static_cast<int>(longest_line), kMinCells, kMaxCells);
  const int cells = book.cells_per_line;

  std::vector<std::vector<std::string>> wrapped;
  size_t longest_wrapped = 0;
  for (const auto& page : source.pages) {
    std::vector<std::string>& out = wrapped.emplace_back();
    for (const auto& l : page) {
      if (static_cast<int>(l.cells.size()) <= cells) {
        out.push_back(l.cells);
        continue;
      }
      if (!options.wrap_long_lines) {
        // The column is that of the first cell too many: a line from column 1 with 32 cells
        // allowed is reported at column 33.
        result.error =
            FormatError{l.line, l.column + cells,
                        "the line has " + std::to_string(l.cells.size()) +
                            " cells, more than the " + std::to_string(cells) + " of a line",
                        FormatFault::line_too_long};
        return result;
      }
      std::string_view rest = l.cells;
      while (static_cast<int>(rest.size()) > cells) {
        // The loop needs a cut between 1 and the length of `rest`; a 0 would never end it.
        const auto k = static_cast<size_t>(wrap_point(rest, cells, true));
        out.push_back(trimmed_cells(std::string(rest.substr(0, k))));
        rest.remove_prefix(k);
      }
      out.push_back(std::string(rest));
    }
    longest_wrapped = std::max(longest_wrapped, out.size());
  }
  book.lines_per_page = chosen(options.lines_per_page, source.lines_per_page,
                               static_cast<int>(longest_wrapped), kMinLines, kMaxLines);
  const auto lines = static_cast<size_t>(book.lines_per_page);
  for (auto& page : wrapped) {
    // Without this blank line the loop below would drop an empty page.
    if (page.empty()) page.emplace_back();
    // Each source page starts a new book page: 50 lines at 22 a page become 22, 22 and 6.
    for (size_t at = 0; at < page.size(); at += lines) {
      const size_t end = std::min(page.size(), at + lines);
      book.pages.emplace_back(page.begin() + static_cast<long>(at),
                              page.begin() + static_cast<long>(end));
    }
  }
  return result;
}

}  // namespace tevo
