// The braille data file's readers over arbitrary bytes: the header check, the catalog fields and
// the body-line conversion, and the whole loader over the bytes as a book on disk. Nothing may
// crash, numbers stay in their ranges, every cell is Braille ASCII, a converted line written
// back and read again gives the same cells, and a loaded document is whole: its lines linked
// both ways, none wider than its cells per line, the last one empty.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "catalog/catalog_record.h"
#include "editor/page_store.h"
#include "files/body_line.h"
#include "files/book_guard.h"
#include "files/data_file_header.h"
#include "files/load_data_file.h"
#include "fuzz_platform.h"
#include "platform/posix_dos.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

std::string_view without_trailing_blanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

const std::string& scratch_dir() {
  static const std::string dir = [] {
    std::string tmpl = "/tmp/tevo-data-file-fuzz-XXXXXX";
    if (mkdtemp(tmpl.data()) == nullptr) std::abort();
    return tmpl;
  }();
  return dir;
}

// The bytes as BOOK.TVO, loaded as the editor loads a book.
void load_as_book(std::string_view bytes) {
  using namespace tevo;
  const std::string& dir = scratch_dir();
  std::ofstream(dir + "/BOOK.TVO", std::ios::binary | std::ios::trunc) << bytes;
  std::array<std::string, platform::kDriveLetters> roots;
  roots[0] = dir;
  platform::PosixDos dos(roots, false);
  fuzz::HeadlessEditor h;
  Editor& ed = h.ed;
  ed.platform.dos = &dos;
  ed.shell.drive_count = 1;
  init_store(ed, 40);
  std::string name = "BOOK.TVO";
  const int loaded = load_data_file(ed, name, kLoadNormal);
  release_book(ed);
  require(loaded == 0 || loaded == 1);
  if (loaded != 1) return;
  const Settings& s = ed.settings;
  require(s.cells_per_line >= kMinCells && s.cells_per_line <= kMaxCells);
  require(s.lines_per_page >= kMinLines && s.lines_per_page <= kMaxLines);
  const DocumentState& d = ed.doc;
  long count = 0;
  const LineRecord* last = nullptr;
  for (const LineRecord* line = d.first_line; line != nullptr; line = line->next) {
    require(line->prev == last);
    const size_t length = std::strlen(line->text);
    require(length >= 1 && length <= static_cast<size_t>(s.cells_per_line));
    for (size_t i = 0; i < length; ++i) {
      const auto c = static_cast<unsigned char>(line->text[i]);
      require(c >= 0x20 && c <= 0x5F);
    }
    last = line;
    ++count;
  }
  require(last == d.last_line && count == d.line_count && count >= 1);
  require(ed.settings.read_only || std::strcmp(last->text, " ") == 0);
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
  load_as_book(bytes);
  return 0;
}
