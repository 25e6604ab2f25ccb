/*
 * Reads and writes books as PEF, an XML format. The reader parses the whole document into a tree,
 * checks the root, and walks body, volume, section, page and row, turning each row into cells; the
 * head fills the catalog. What it gathers goes to lay_out_book, and the first error ends the
 * reading. The writer needs no tree: it appends the markup to one string.
 */
#include "interchange/pef_book.h"

#include <algorithm>
#include <charconv>

#include "interchange/book_layout.h"
#include "interchange/braille_ascii.h"
#include "interchange/xml_reader.h"
#include "platform/cp932.h"

namespace tevo {
namespace {

// Written to the file only; the reader goes by local names and does not compare this namespace.
constexpr std::string_view kDublinCore = "http://purl.org/dc/elements/1.1/";

// Answers 0, which stands for "not given", when the attribute is missing, not positive, too large
// for an int or not purely a number: "32" gives 32, "32px" and " 32" give 0.
int number_attribute(const XmlElement& e, std::string_view name) {
  const std::string* v = xml_attribute(e, name);
  int n = 0;
  if (v == nullptr) return 0;
  const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
  return ec == std::errc() && end == v->data() + v->size() && n > 0 ? n : 0;
}

std::string trimmed_text(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// Names are compared without their prefix, and the catalog fields are filled in CP932.
std::optional<FormatError> read_meta(const XmlElement& meta, CatalogRecord& catalog) {
  for (const XmlElement& item : meta.children) {
    const std::string_view name = xml_local_name(item.name);
    std::string* field = nullptr;
    if (name == "title") field = &catalog.title;
    if (name == "creator") field = &catalog.author;
    if (name == "date") field = &catalog.publication_date;
    // The first item with text wins; a blank one leaves the field empty, so a later one can still
    // fill it.
    if (field == nullptr || !field->empty()) continue;
    const auto cp932 = utf8_to_cp932(trimmed_text(item.text));
    // A character outside CP932 stops the whole import instead of being dropped from the catalog.
    if (!cp932) {
      return FormatError{item.line, item.column,
                         "the " + std::string(name) + " has a character the catalog cannot hold",
                         FormatFault::catalog_character};
    }
    *field = *cp932;
  }
  return std::nullopt;
}

// Every code point in the row must be a braille cell, so even a space or line break between the
// tags is refused.
std::optional<FormatError> read_row(const XmlElement& row, SourceLine& out) {
  out.line = row.text_line;
  out.column = row.text_column;
  const long line = row.text_line;
  long column = row.text_column;
  size_t at = 0;
  while (at < row.text.size()) {
    const auto cp = next_code_point(row.text, at);
    if (cp && *cp >= 0x2800 && *cp <= 0x283F) {
      // The low six bits of the code point are the dots: U+2801 gives 1, the cell with dot 1
      // alone.
      out.cells += static_cast<char>(cell_of_unicode_dots(static_cast<uint8_t>(*cp & 0x3F)));
    } else if (cp && *cp >= 0x2840 && *cp <= 0x28FF) {
      return FormatError{line, column, "a cell with dots 7 or 8", FormatFault::dots_7_8};
    } else {
      // Bytes that are not UTF-8 end here too. next_code_point does not move `at` for them, so the
      // loop must not go on.
      return FormatError{line, column, "a character that is not braille in a row",
                         FormatFault::not_braille};
    }
    // Counts code points, not bytes, though each cell takes three bytes.
    ++column;
  }
  return std::nullopt;
}

void append_meta(std::string& out, std::string_view element, std::string_view cp932) {
  // An empty field writes no element at all.
  if (cp932.empty()) return;
  out += "      <dc:";
  out += element;
  out += '>';
  out += xml_escaped(cp932_to_utf8_lossy(cp932));
  out += "</dc:";
  out += element;
  out += ">\n";
}

}  // namespace

BookResult read_pef_book(std::string_view bytes, const ImportOptions& options) {
  // Caught before the parser, so that a blank file is reported as empty and not as faulty XML.
  if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    return {{}, FormatError{0, 0, "the file is empty", FormatFault::empty}};
  }
  XmlResult xml = parse_xml(bytes);
  if (xml.error) return {{}, xml.error};
  const XmlElement& pef = xml.root;
  const std::string* ns = xml_attribute(pef, "xmlns");
  // The root must be an unprefixed `pef` with the PEF namespace as its default; a prefixed root
  // such as `p:pef` is refused.
  if (pef.name != "pef" || ns == nullptr || *ns != kPefNamespace) {
    return {{}, FormatError{pef.line, pef.column, "the document is not PEF", FormatFault::not_pef}};
  }
  SourceBook source;
  for (const XmlElement& part : pef.children) {
    if (part.name == "head") {
      for (const XmlElement& meta : part.children) {
        if (meta.name != "meta") continue;
        if (auto error = read_meta(meta, source.catalog)) return {{}, error};
      }
      continue;
    }
    if (part.name != "body") continue;
    for (const XmlElement& volume : part.children) {
      if (volume.name != "volume") continue;
      const int volume_cols = number_attribute(volume, "cols");
      const int volume_rows = number_attribute(volume, "rows");
      for (const XmlElement& section : volume.children) {
        if (section.name != "section") continue;
        // The larger of the two values counts: a volume of 30 and a section of 32 give 32. A
        // missing attribute is 0 and so never wins.
        const int cols = std::max(volume_cols, number_attribute(section, "cols"));
        const int rows = std::max(volume_rows, number_attribute(section, "rows"));
        // A book has one page size, so the largest found in any section serves for all of them.
        source.cells_per_line = std::max(source.cells_per_line, cols);
        source.lines_per_page = std::max(source.lines_per_page, rows);
        for (const XmlElement& page : section.children) {
          if (page.name != "page") continue;
          // The page is added before its rows are read, so a page without rows still counts.
          auto& lines = source.pages.emplace_back();
          for (const XmlElement& row : page.children) {
            if (row.name != "row") continue;
            if (auto error = read_row(row, lines.emplace_back())) return {{}, error};
          }
        }
      }
    }
  }
  if (source.pages.empty()) {
    return {{},
            FormatError{pef.line, pef.column, "the document has no pages", FormatFault::no_pages}};
  }
  return lay_out_book(std::move(source), options);
}

std::string pef_book_bytes(const PlainBook& book, std::string_view identifier) {
  std::string out;
  // An estimate that saves regrowing the string: a cell takes three bytes in UTF-8, so 22 rows of
  // 32 cells reserve 22 * (16 + 96) = 2464 bytes a page. A wrong estimate does no harm, as the
  // string still grows.
  out.reserve(256 + book.pages.size() * static_cast<size_t>(book.lines_per_page) *
                        (16 + static_cast<size_t>(book.cells_per_line) * 3));
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<pef version=\"2008-1\" xmlns=\"";
  out += kPefNamespace;
  out += "\">\n  <head>\n    <meta xmlns:dc=\"";
  out += kDublinCore;
  out += "\">\n      <dc:format>application/x-pef+xml</dc:format>\n";
  out += "      <dc:identifier>";
  // The identifier is taken as CP932, like the catalog fields, and must be passed in that form.
  out += xml_escaped(cp932_to_utf8_lossy(identifier));
  out += "</dc:identifier>\n";
  append_meta(out, "title", book.catalog.title);
  append_meta(out, "creator", book.catalog.author);
  // The creation date stands in for a missing publication date. Read back, it lands in
  // publication_date, since read_meta knows only one date.
  append_meta(out, "date",
              book.catalog.publication_date.empty() ? book.catalog.creation_date
                                                    : book.catalog.publication_date);
  out += "    </meta>\n  </head>\n  <body>\n";
  out += "    <volume cols=\"" + std::to_string(book.cells_per_line) + "\" rows=\"" +
         std::to_string(book.lines_per_page) + "\" rowgap=\"0\" duplex=\"false\">\n";
  out += "      <section>\n";
  for (const auto& page : book.pages) {
    out += "        <page>\n";
    for (const auto& line : page) {
      // A blank line still needs its row, or the lines below it would move up.
      if (line.empty()) {
        out += "          <row/>\n";
        continue;
      }
      out += "          <row>";
      append_unicode_braille(out, line);
      out += "</row>\n";
    }
    out += "        </page>\n";
  }
  out += "      </section>\n    </volume>\n  </body>\n</pef>\n";
  return out;
}

}  // namespace tevo
