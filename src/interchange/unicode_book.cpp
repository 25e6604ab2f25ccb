/*
 * Reads UTF-8 text of Unicode braille into pages of source lines, which lay_out_book turns into a
 * book, and writes a book back as such text. The reader decides once, before its loop, whether
 * form feeds or empty lines part the pages, and then goes through the text one code point at a
 * time. The first character it cannot take ends the reading with its line and column.
 */
#include "interchange/unicode_book.h"

#include "interchange/book_layout.h"
#include "interchange/braille_ascii.h"

namespace tevo {

BookResult read_unicode_book(std::string_view bytes, const ImportOptions& options) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (bytes.find_first_not_of("\r\n") == std::string_view::npos) {
    return {{}, FormatError{0, 0, "the file is empty", FormatFault::empty}};
  }
  // One form feed anywhere changes what empty lines mean: they are then kept as lines of the page
  // instead of starting a new one.
  const bool form_feeds = bytes.find('\f') != std::string_view::npos;
  SourceBook source;
  source.pages.emplace_back();
  long line_no = 1, column = 0;
  SourceLine current{"", 1, 1};
  bool line_open = false;
  size_t at = 0;
  while (at < bytes.size()) {
    // Only the CR of a CR LF pair is skipped, so the pair counts as one line end; a CR by itself
    // ends a line too.
    if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') {
      ++at;
      continue;
    }
    const auto cp = next_code_point(bytes, at);
    if (!cp)
      return {{}, FormatError{line_no, column + 1, "the text is not UTF-8", FormatFault::not_utf8}};
    if (*cp == '\n' || *cp == '\r') {
      if (line_open || form_feeds) {
        source.pages.back().push_back(std::move(current));
      } else if (!source.pages.back().empty()) {
        source.pages.emplace_back();
      }
      column = 0;
      current = SourceLine{"", ++line_no, 1};
      line_open = false;
      continue;
    }
    ++column;
    if (*cp == '\f') {
      if (line_open) source.pages.back().push_back(std::move(current));
      current = SourceLine{"", line_no, column + 1};
      line_open = false;
      source.pages.emplace_back();
    } else if (*cp == ' ' || (*cp >= 0x2800 && *cp <= 0x283F)) {
      // The low six bits are dots 1 to 6: U+2813 gives 13h, which is dots 1, 2 and 5.
      current.cells += static_cast<char>(*cp == ' ' ? 0x20 : cell_of_unicode_dots(*cp & 0x3F));
      line_open = true;
    } else if (*cp >= 0x2840 && *cp <= 0x28FF) {
      return {{}, FormatError{line_no, column, "a cell with dots 7 or 8", FormatFault::dots_7_8}};
    } else {
      return {{},
              FormatError{line_no, column, "a character that is not braille",
                          FormatFault::not_braille}};
    }
  }
  if (line_open) source.pages.back().push_back(std::move(current));
  // A form feed or empty line at the end of the text has opened a page that got no lines; it is
  // dropped, but the first page stays.
  if (source.pages.size() > 1 && source.pages.back().empty()) source.pages.pop_back();
  return lay_out_book(std::move(source), options);
}

std::string unicode_book_bytes(const PlainBook& book, PageBreak page_break) {
  std::string out;
  for (size_t p = 0; p < book.pages.size(); ++p) {
    // The last line already ended in LF, so one more LF makes the empty line that the reader takes
    // as a page break.
    if (p > 0) out += page_break == PageBreak::form_feed ? "\f" : "\n";
    for (const auto& line : book.pages[p]) {
      append_unicode_braille(out, line.empty() ? std::string_view(" ") : line);
      out += '\n';
    }
  }
  return out;
}

}  // namespace tevo
