// The braille book readers over arbitrary bytes. The first byte chooses the format and the
// layout options; the rest is the file. A book that is read must be whole and in bounds, and
// written in its format and read back at its own geometry it must be the same book.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/data_file_header.h"
#include "interchange/book_files.h"
#include "interchange/brf_book.h"
#include "interchange/pef_book.h"
#include "interchange/tvo_book.h"
#include "interchange/unicode_book.h"

namespace {

tevo::BookResult read(tevo::BookFormat format, std::string_view bytes,
                      const tevo::ImportOptions& options) {
  switch (format) {
    case tevo::BookFormat::tvo:
      return tevo::read_tvo_book(bytes);
    case tevo::BookFormat::brf:
      return tevo::read_brf_book(bytes, options);
    case tevo::BookFormat::pef:
      return tevo::read_pef_book(bytes, options);
    case tevo::BookFormat::unicode:
      return tevo::read_unicode_book(bytes, options);
  }
  return {};
}

bool in_bounds(const tevo::PlainBook& book) {
  if (book.cells_per_line < tevo::kMinCells || book.cells_per_line > tevo::kMaxCells ||
      book.lines_per_page < tevo::kMinLines || book.lines_per_page > tevo::kMaxLines) {
    return false;
  }
  for (const auto& page : book.pages) {
    if (static_cast<int>(page.size()) > book.lines_per_page) return false;
    for (const auto& line : page) {
      if (static_cast<int>(line.size()) > book.cells_per_line) return false;
      for (const char c : line)
        if (c < 0x20 || c > 0x5F) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t choice = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto format = static_cast<tevo::BookFormat>(choice % 4);
  tevo::ImportOptions options;
  options.wrap_long_lines = (choice & 0x04) != 0;
  if ((choice & 0x08) != 0) options.cells_per_line = tevo::kMinCells;
  if ((choice & 0x10) != 0) options.lines_per_page = tevo::kMinLines;

  const tevo::BookResult first = read(format, bytes, options);
  if (!first.ok()) {
    if (first.error->line < 0 || first.error->column < 0) std::abort();
    return 0;
  }
  if (!in_bounds(first.book)) std::abort();
  const tevo::PlainBook& book = first.book;
  const std::string again = tevo::book_bytes(book, format, "X");
  const tevo::BookResult second =
      read(format, again,
           {.cells_per_line = book.cells_per_line, .lines_per_page = book.lines_per_page});
  if (!second.ok() || second.book.pages != book.pages) std::abort();
  return 0;
}
