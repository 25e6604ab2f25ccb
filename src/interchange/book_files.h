#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "interchange/plain_book.h"

namespace tevo {

enum class BookFormat { tvo, brf, pef, unicode };

// The format a file name's extension names (.TVO, .BRF, .PEF, .TXT, in any case).
std::optional<BookFormat> format_of_name(std::string_view path);
// The extension written for a format.
std::string_view format_extension(BookFormat format);

// A book file read whole and laid out by the options.
BookResult read_book_file(const std::string& path, BookFormat format, const ImportOptions& options);
// The bytes of a book in a format (for PEF the identifier is the catalog's book code, else
// `name`).
std::string book_bytes(const PlainBook& book, BookFormat format, std::string_view name,
                       PageBreak page_break = PageBreak::blank_line);

// Writes bytes to a temp file beside `path` and renames it over `path` once it is whole on
// the disk, so that a failed write leaves nothing behind. Answers the error, or nothing.
std::optional<FormatError> write_file_whole(const std::string& path, std::string_view bytes);
// The file's bytes, or the error.
std::optional<FormatError> read_file_whole(const std::string& path, std::string& bytes);

}  // namespace tevo
