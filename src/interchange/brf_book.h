#pragma once
#include <string>
#include <string_view>

#include "interchange/plain_book.h"

namespace tevo {

// A BRF file (Braille ASCII in either case, lines ending in CR LF or LF, a form feed between
// pages) as a book laid out by the options.
BookResult read_brf_book(std::string_view bytes, const ImportOptions& options);
// The book as BRF: upper-case Braille ASCII, CR LF after each line, a form feed between pages.
std::string brf_book_bytes(const PlainBook& book);

}  // namespace tevo
