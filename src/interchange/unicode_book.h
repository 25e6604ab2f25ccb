#pragma once
#include <string>
#include <string_view>

#include "interchange/plain_book.h"

namespace tevo {

// A UTF-8 text of Unicode braille (U+2800..U+283F, a space as a blank cell) as a book: pages
// are parted by form feeds where the text has any, else by empty lines.
BookResult read_unicode_book(std::string_view bytes, const ImportOptions& options);
// The book as Unicode braille, LF after each line. A line without cells is written as one blank
// cell (U+2800), so that an empty line can only be a page break.
std::string unicode_book_bytes(const PlainBook& book, PageBreak page_break);

}  // namespace tevo
