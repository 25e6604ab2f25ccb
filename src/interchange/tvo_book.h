#pragma once
#include <string>
#include <string_view>

#include "interchange/plain_book.h"

namespace tevo {

// A braille data file's bytes as a book, read as the editor reads it: the header's catalog and
// geometry, the body cut into pages by the lines per page.
BookResult read_tvo_book(std::string_view bytes);
// The book as a data file: header, each page filled to the lines per page but the last, the
// end mark.
std::string tvo_book_bytes(const PlainBook& book);

}  // namespace tevo
