/*
 * Converts between the bytes of a braille data file and a PlainBook. Reading checks the header
 * line first, then takes the catalog and geometry from the fixed-size header and cuts the body at
 * line feeds into pages, up to the end mark 1Ah. Writing goes the other way and pads pages,
 * because the body holds no page marks and a page's place follows only from counting lines.
 */
#include "interchange/tvo_book.h"

#include <algorithm>

#include "files/body_line.h"
#include "files/data_file_header.h"
#include "interchange/book_layout.h"

namespace tevo {
namespace {

// Drops spaces and NULs from the end only, in any mix; leading and inner ones stay, and a field of
// padding alone becomes empty.
std::string trimmed_field(std::string value) {
  while (!value.empty() && (value.back() == ' ' || value.back() == '\0')) value.pop_back();
  return value;
}

}  // namespace

BookResult read_tvo_book(std::string_view bytes) {
  BookResult result;
  if (bytes.empty()) {
    result.error = FormatError{0, 0, "the file is empty", FormatFault::empty};
    return result;
  }
  const size_t header_end = bytes.find('\n');
  const auto numbers = parse_data_file_header(
      bytes.substr(0, header_end == std::string_view::npos ? bytes.size() : header_end + 1));
  if (!numbers) {
    result.error = FormatError{1, 1, "the header line is not that of a braille data file",
                               FormatFault::bad_header};
    return result;
  }
  PlainBook& book = result.book;
  read_catalog_fields(bytes.substr(0, kHeaderBytes), book.catalog);
  for (int i = 0; i < kCatalogFields; ++i) {
    catalog_field(book.catalog, i) = trimmed_field(catalog_field(book.catalog, i));
  }
  book.cells_per_line = numbers->cells_per_line;
  book.lines_per_page = numbers->lines_per_page;
  std::string_view body = bytes.substr(kHeaderBytes);
  while (!body.empty()) {
    const size_t lf = body.find('\n');
    const std::string_view line = body.substr(0, lf);
    const bool last = line.find('\x1A') != std::string_view::npos;
    if (last && line.front() == '\x1A') break;
    // A page is opened only when a line needs it, so with 22 lines per page the 23rd line opens
    // page 2, and a body of exactly 22 lines leaves no empty page behind.
    if (book.pages.empty() || static_cast<int>(book.pages.back().size()) >= book.lines_per_page) {
      book.pages.emplace_back();
    }
    book.pages.back().push_back(trimmed_cells(body_cells(line, book.cells_per_line)));
    if (last || lf == std::string_view::npos) break;
    body.remove_prefix(lf + 1);
  }
  // A body without lines still gives one page holding one empty line.
  if (book.pages.empty()) book.pages.emplace_back(1);
  return result;
}

std::string tvo_book_bytes(const PlainBook& book) {
  std::string out = format_data_file_header(book.catalog, static_cast<long>(book.pages.size()),
                                            book.cells_per_line, book.lines_per_page);
  for (size_t p = 0; p < book.pages.size(); ++p) {
    const auto& page = book.pages[p];
    size_t n = page.size();
    // A page is filled to its length, never cut: a longer one goes on over whole pages, so
    // that the next page still starts a page.
    const auto lines = static_cast<size_t>(book.lines_per_page);
    // Rounds up to whole pages: with 22 lines per page, 25 lines give (25 + 21) / 22 = 2 pages, so
    // 44 lines. An empty page would give 0, which max lifts to one full page.
    if (p + 1 < book.pages.size()) n = std::max<size_t>(1, (n + lines - 1) / lines) * lines;
    if (n == 0) n = 1;
    for (size_t i = 0; i < n; ++i) out += body_line_bytes(i < page.size() ? page[i] : "");
  }
  out += '\x1A';
  return out;
}

}  // namespace tevo
