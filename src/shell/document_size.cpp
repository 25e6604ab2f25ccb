#include "shell/document_size.h"

#include <string>

#include "editor/editor.h"
#include "shell/decimal.h"

namespace tevo {
namespace {

constexpr long kMinCells = 10, kMaxCells = 65, kMinLines = 5;

}  // namespace

int parse_document_size(Editor& ed, std::string_view text) {
  long value = read_decimal(text);
  long cells = value / 100;
  long lines = value % 100;
  // Both are checked before either is stored, so a refused size leaves the old one whole.
  if (cells < kMinCells || cells > kMaxCells || lines < kMinLines) return 0;
  ed.settings.new_cells_per_line = static_cast<int>(cells);
  ed.settings.new_lines_per_page = static_cast<int>(lines);
  if (ed.shell.starting_up) ed.shell.size_prompt_default = std::string(text.substr(0, 4));
  return 1;
}

}  // namespace tevo
