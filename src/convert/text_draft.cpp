#include "convert/text_draft.h"

#include <algorithm>
#include <filesystem>

#include "editor/word_wrap.h"
#include "interchange/book_files.h"
#include "interchange/book_layout.h"

namespace tevo {
namespace {

constexpr int kDraftCells = 32, kDraftLines = 22;  // the editor's own page

}  // namespace

PlainBook draft_book(const BrailleDraft& draft, int cells_per_line, int lines_per_page) {
  PlainBook book;
  book.cells_per_line = cells_per_line;
  book.lines_per_page = lines_per_page;
  std::vector<std::string> rows;
  for (const std::string& line : draft.lines) {
    std::string_view rest = line;
    while (static_cast<int>(rest.size()) > cells_per_line) {
      const auto k = static_cast<size_t>(wrap_point(rest, cells_per_line, true));
      rows.push_back(trimmed_cells(std::string(rest.substr(0, k))));
      rest.remove_prefix(k);
      while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    }
    rows.emplace_back(rest);
  }
  const auto text_rows = static_cast<size_t>(std::max(lines_per_page - 1, 1));
  for (size_t at = 0; at < rows.size() || book.pages.empty(); at += text_rows) {
    auto& page = book.pages.emplace_back();
    page.emplace_back();  // the page-number line
    for (size_t k = at; k < rows.size() && k < at + text_rows; ++k) page.push_back(rows[k]);
  }
  return book;
}

TextDraft text_draft_file(MorphAnalyzer& analyzer, const std::string& path,
                          const ImportOptions& options) {
  TextDraft out;
  std::string text;
  if (auto error = read_file_whole(path, text)) {
    out.error = *error;
    return out;
  }
  const BrailleDraft draft = japanese_text_to_braille(analyzer, text);
  if (draft.error) {
    out.error = draft.error;
    return out;
  }
  const int cells = options.cells_per_line > 0 ? options.cells_per_line : kDraftCells;
  const int lines = options.lines_per_page > 0 ? options.lines_per_page : kDraftLines;
  out.book = draft_book(draft, cells, lines);
  out.marks = draft.marks.size();
  out.report = proof_report(draft, std::filesystem::path(path).filename().string());
  return out;
}

}  // namespace tevo
