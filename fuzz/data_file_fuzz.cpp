// The braille data file's readers over arbitrary bytes: the header check, the catalog fields and
// the body-line conversion. Nothing may crash, numbers stay in their ranges, every cell is
// Braille ASCII, and a converted line written back and read again gives the same cells.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalog/catalog_record.h"
#include "files/body_line.h"
#include "files/data_file_header.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

std::string_view without_trailing_blanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  using namespace tevo;

  if (auto numbers = parse_data_file_header(bytes.substr(0, kHeaderBytes))) {
    require(numbers->cells_per_line >= kMinCells && numbers->cells_per_line <= kMaxCells);
    require(numbers->lines_per_page >= kMinLines && numbers->lines_per_page <= kMaxLines);
    require(numbers->page_count >= 0 && numbers->page_count <= 9999);
    CatalogRecord catalog;
    read_catalog_fields(bytes.substr(0, kHeaderBytes), catalog);
    const std::string again = format_data_file_header(
        catalog, numbers->page_count, numbers->cells_per_line, numbers->lines_per_page);
    require(again.size() == kHeaderBytes);
    require(parse_data_file_header(again).has_value());
  }

  // Every line of the input as a body line of each width.
  for (int cells : {kMinCells, 32, kMaxCells}) {
    std::string_view rest = bytes;
    while (!rest.empty()) {
      const size_t end = rest.find('\n');
      const std::string_view line = rest.substr(0, end);
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      const std::string got = body_cells(line, cells);
      require(!got.empty() && got.size() <= static_cast<size_t>(cells));
      for (unsigned char c : got) require(c >= 0x20 && c <= 0x5F);
      const std::string written = body_line_bytes(got);
      require(written.size() >= 3 && written.substr(written.size() - 2) == "\r\n");
      require(without_trailing_blanks(body_cells(written, cells)) == without_trailing_blanks(got));
    }
  }
  return 0;
}
