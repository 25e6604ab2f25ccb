/*
 * Translates between the header line of a data file and the numbers and catalog fields the editor
 * keeps. Reading refuses a line of the wrong length or with page sizes out of range, and the
 * editor's settings change only after the whole header has passed. Writing starts from a blank
 * line, puts in the catalog fields and then the numbers, at the same offsets the reader uses.
 */
#include "files/data_file_header.h"

#include <cstdio>

#include "editor/editor.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

constexpr size_t kPageCountAt = 504, kCellsAt = 508, kLinesAt = 510;
constexpr long kMaxPageCount = 9999;  // four digits

// A decimal number as the header holds it: leading blanks, then digits; 0 when there are none.
long header_number(std::string_view field) {
  // Stops at the first byte that is no digit: " 8" gives 8, "1x" gives 1 and "x1" gives 0.
  size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  long value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    value = value * 10 + (field[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<HeaderNumbers> parse_data_file_header(std::string_view line) {
  // The length is tested first, so the fixed offsets used from here on lie inside the line.
  if (line.size() != kHeaderBytes || line[512] != '\r' || line[513] != '\n') return std::nullopt;
  HeaderNumbers h;
  h.lines_per_page = static_cast<int>(header_number(line.substr(kLinesAt, 2)));
  h.cells_per_line = static_cast<int>(header_number(line.substr(kCellsAt, 2)));
  // The page count has no range check: a blank field reads as 0 and the header still counts as
  // valid.
  h.page_count = header_number(line.substr(kPageCountAt, 4));
  if (h.lines_per_page < kMinLines || h.lines_per_page > kMaxLines) return std::nullopt;
  if (h.cells_per_line < kMinCells || h.cells_per_line > kMaxCells) return std::nullopt;
  return h;
}

bool check_data_file_header(Editor& ed, std::string_view line) {
  const auto h = parse_data_file_header(line);
  if (!h) return false;
  ed.settings.lines_per_page = h->lines_per_page;
  ed.settings.cells_per_line = h->cells_per_line;
  ed.doc.page_count = h->page_count;
  return true;
}

std::string format_data_file_header(const CatalogRecord& catalog, long page_count,
                                    int cells_per_line, int lines_per_page) {
  std::string line(512, ' ');
  write_catalog_fields(catalog, line);
  if (page_count < 0) page_count = 0;
  // A fifth digit would push the cells and lines out of their columns.
  if (page_count > kMaxPageCount) page_count = kMaxPageCount;
  char numbers[16];
  std::snprintf(numbers, sizeof numbers, "%04ld%02d%02d\r\n", page_count, cells_per_line % 100,
                lines_per_page % 100);
  // For 12 pages of 32 cells and 18 lines these are the digits 00123218. The CR LF behind them in
  // the buffer is left out, as the line gets its own after byte 511.
  line.replace(kPageCountAt, 8, numbers, 8);
  line += "\r\n";
  return line;
}

void write_catalog_fields(const CatalogRecord& catalog, std::string& line) {
  size_t at = kCatalogHeaderOffset;
  for (int i = 0; i < kCatalogFields; ++i) {
    const size_t width = static_cast<size_t>(kCatalogFieldWidths[static_cast<size_t>(i)]);
    std::string_view value = catalog_field(catalog, i);
    // Without a NUL, find answers npos and substr keeps the whole value.
    value = value.substr(0, value.find('\0'));
    // A value never passes its field, and is never cut inside a character.
    value = value.substr(0, fit_text(value, width));
    if (at + width > line.size()) line.resize(at + width, ' ');
    // Blanked over its full width first, so nothing of a longer earlier value shows behind a
    // shorter one.
    line.replace(at, width, std::string(width, ' '));
    line.replace(at, value.size(), value);
    at += width;
  }
}

void read_catalog_fields(std::string_view line, CatalogRecord& catalog) {
  size_t at = kCatalogHeaderOffset;
  for (int i = 0; i < kCatalogFields; ++i) {
    const size_t width = static_cast<size_t>(kCatalogFieldWidths[static_cast<size_t>(i)]);
    // A line that ends inside a field gives the part that is there, and one that ends before it
    // gives an empty value.
    catalog_field(catalog, i) = at < line.size() ? std::string(line.substr(at, width)) : "";
    at += width;
  }
}

}  // namespace tevo
