#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalog/catalog_record.h"

namespace tevo {

// A braille book apart from the editor: pages of lines of cells (bytes 20h..5Fh, trailing
// blanks removed) and its catalog (CP932, trailing blanks removed). The first line of each
// page is its page-number line and is kept as a row like any other.
struct PlainBook {
  CatalogRecord catalog;
  int cells_per_line = 32;
  int lines_per_page = 22;
  std::vector<std::vector<std::string>> pages;
};

// What is wrong with a file, for a message in the user's language.
enum class FormatFault : uint8_t {
  unreadable,  // the file could not be read (os_error says why)
  unwritable,  // the file could not be written (os_error says why)
  empty,
  no_braille,
  line_too_long,
  after_end_mark,
  not_braille,
  dots_7_8,
  not_utf8,
  not_xml,
  not_pef,
  no_pages,
  catalog_character,
  bad_header,
};

// Where a file cannot be read and why. Line and column count from 1; line 0 stands for the
// whole file.
struct FormatError {
  long line = 0;
  long column = 0;
  std::string text;  // UTF-8
  FormatFault fault = FormatFault::unreadable;
  int os_error = 0;  // errno of a failed read or write
};

// A book read from a file, or what stopped the reading.
struct BookResult {
  PlainBook book;
  std::optional<FormatError> error;
  bool ok() const { return !error.has_value(); }
};

// How a book read from outside is laid out in pages. A zero takes the value from the file.
struct ImportOptions {
  int cells_per_line = 0;
  int lines_per_page = 0;
  bool wrap_long_lines = false;  // else a line longer than the cells per line is refused
};

// How the Unicode braille text separates its pages.
enum class PageBreak { blank_line, form_feed };

}  // namespace tevo
