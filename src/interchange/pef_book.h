#pragma once
#include <string>
#include <string_view>

#include "interchange/plain_book.h"

namespace tevo {

inline constexpr std::string_view kPefNamespace = "http://www.daisy.org/ns/2008/pef";

// A PEF document as a book: the pages of every volume and section in order, each row in
// Unicode braille of six dots, the title, author and date from its Dublin Core meta.
BookResult read_pef_book(std::string_view bytes, const ImportOptions& options);
// The book as a PEF 2008-1 document of one volume and one section. `identifier` becomes its
// dc:identifier.
std::string pef_book_bytes(const PlainBook& book, std::string_view identifier);

}  // namespace tevo
