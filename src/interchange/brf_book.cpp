/*
 * Reads and writes books as Braille ASCII text. The reader goes through the bytes once and gathers
 * cells in `current`, which a line end or form feed moves to the last page; the pages then go to
 * lay_out_book. File line and column are counted alongside, so that errors can name the place.
 */
#include "interchange/brf_book.h"

#include "interchange/book_layout.h"
#include "interchange/braille_ascii.h"

namespace tevo {

BookResult read_brf_book(std::string_view bytes, const ImportOptions& options) {
  SourceBook source;
  // A trailing end-of-file mark (from DOS tools) ends the text.
  if (const size_t eof = bytes.find('\x1A'); eof != std::string_view::npos) {
    // Only further end marks and line ends may follow the first mark; anything else is refused
    // rather than silently lost.
    for (size_t i = eof + 1; i < bytes.size(); ++i) {
      if (bytes[i] != '\x1A' && bytes[i] != '\r' && bytes[i] != '\n') {
        return {
            {},
            FormatError{0, 0, "text follows the end-of-file mark", FormatFault::after_end_mark}};
      }
    }
    bytes = bytes.substr(0, eof);
  }
  if (bytes.empty()) return {{}, FormatError{0, 0, "the file is empty", FormatFault::empty}};
  long line_no = 1, column = 0;  // column: bytes of the file line seen so far
  source.pages.emplace_back();
  SourceLine current{"", 1, 1};
  bool line_open = false;  // something of the current line was seen
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // The LF of a CR LF pair ends the line; a CR alone ends it by itself.
    if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    if (b == '\n' || b == '\r') {
      source.pages.back().push_back(std::move(current));
      column = 0;
      current = SourceLine{"", ++line_no, 1};
      line_open = false;
      continue;
    }
    ++column;
    if (b == '\f') {
      // A line end just before the form feed has already stored its line, so nothing is added
      // here; otherwise each page would gain a blank row.
      if (line_open) source.pages.back().push_back(std::move(current));
      current = SourceLine{"", line_no, column + 1};
      line_open = false;
      source.pages.emplace_back();
    } else if (const auto cell = braille_ascii_cell(b)) {
      current.cells += static_cast<char>(*cell);
      line_open = true;
    } else {
      return {{},
              FormatError{line_no, column, "a character that is not Braille ASCII",
                          FormatFault::not_braille}};
    }
  }
  // Keeps a last line that has no line end.
  if (line_open) source.pages.back().push_back(std::move(current));
  // A form feed at the very end closes the last page rather than opening one.
  if (source.pages.size() > 1 && source.pages.back().empty()) source.pages.pop_back();
  return lay_out_book(std::move(source), options);
}

std::string brf_book_bytes(const PlainBook& book) {
  std::string out;
  for (size_t p = 0; p < book.pages.size(); ++p) {
    // The form feed stands between pages, so none follows the last one.
    if (p > 0) out += '\f';
    for (const auto& line : book.pages[p]) {
      out += line;
      out += "\r\n";
    }
  }
  return out;
}

}  // namespace tevo
