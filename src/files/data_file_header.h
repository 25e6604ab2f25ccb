#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/catalog_record.h"

namespace tevo {

struct Editor;

// The header line of a braille data file: 512 bytes and CR LF. Bytes 10..457 hold the catalog,
// 504..507 the page count ("%04d"), 508..509 the cells per line, 510..511 the lines per page.
inline constexpr size_t kHeaderBytes = 514;
inline constexpr int kMinCells = 10, kMaxCells = 65, kMinLines = 5, kMaxLines = 99;

struct HeaderNumbers {
  long page_count = 0;
  int cells_per_line = 0;
  int lines_per_page = 0;
};

// The numbers of a header line (the whole first line of the file, its CR LF included), or
// nothing when it is no valid header.
std::optional<HeaderNumbers> parse_data_file_header(std::string_view line);
// The same for the callers that read headers of other files: on success the document's
// lines_per_page, cells_per_line and page_count take the header's numbers. Answers whether the
// header was valid.
bool check_data_file_header(Editor& ed, std::string_view line);

// The 514 bytes of a header.
std::string format_data_file_header(const CatalogRecord& catalog, long page_count,
                                    int cells_per_line, int lines_per_page);
// Puts the catalog values into a header line, field after field from byte 10, each
// blank-filled to its width.
void write_catalog_fields(const CatalogRecord& catalog, std::string& line);
// The catalog fields of a header line, each its width's bytes as they stand (blanks kept).
void read_catalog_fields(std::string_view line, CatalogRecord& catalog);

}  // namespace tevo
