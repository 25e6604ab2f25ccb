#pragma once
#include <optional>
#include <string>

#include "interchange/plain_book.h"
#include "translate/japanese_text.h"

namespace tevo {

// A book of the braille draft of a text: each source line starts a braille line and goes on
// over the next ones where it is longer than the cells per line, cut as the editor's word wrap
// cuts it; each page starts with its empty page-number line.
PlainBook draft_book(const BrailleDraft& draft, int cells_per_line, int lines_per_page);

// A text file read and translated: the book, the proofreader's list for it, or why not.
struct TextDraft {
  PlainBook book;
  std::string report;  // UTF-8, one line per place to check
  size_t marks = 0;    // places to check
  std::optional<FormatError> error;
};
// Cells per line and lines per page as the options give them, 32 and 22 where they do not.
TextDraft text_draft_file(MorphAnalyzer& analyzer, const std::string& path,
                          const ImportOptions& options);

}  // namespace tevo
