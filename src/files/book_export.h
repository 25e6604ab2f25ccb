#pragma once
#include <optional>
#include <string>

#include "interchange/book_files.h"
#include "interchange/plain_book.h"

namespace tevo {

struct Editor;

// The open document as a plain book: its cells per line, lines per page, catalog and the lines
// the data file would hold, each page's page-number line first.
PlainBook document_book(Editor& ed);

// Writes the document to `path` (a path of the drives) in a braille interchange format, whole
// or not at all. Answers the error, or nothing.
std::optional<FormatError> export_document(Editor& ed, BookFormat format, const std::string& path);

// The file menu's braille export: asks the format and the file name, writes, and reports.
// Answers whether the file was written.
bool export_book(Editor& ed);

}  // namespace tevo
