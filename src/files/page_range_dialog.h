#pragma once
#include <cstdint>
#include <string>

#include "files/file_purposes.h"

namespace tevo {

struct Editor;

// The steps of the page-range dialog.
enum class PageRangeStep : uint8_t { name, first_page, last_page, abandoned, confirmed };

// Where the page fields' line "[  1]から[999]頁 ..." begins on the message line (from 0).
inline constexpr int kPageRangeColumn = 44;

// The two page fields at columns 46 and 55 of the message line, edited from `state` (first or
// last page) until the user leaves them: RETURN on the last page confirms (the next step is
// confirmed), Up on the first page goes back to the name, ESC abandons. Page 0 and a last page
// before the first are refused with three beeps. 999 stands for the last page of the document.
PageRangeStep edit_page_range(Editor& ed, PageRangeStep state, int& first, int& last);

// The dialog of insertion and write-out: the file name, then the page range, then the
// question. `purpose` is insertion for an insertion before `target_page`, write_out for a
// write-out, kana_text for a write-out of kana text. The pages start as range_first_page and
// range_last_page and are stored there on Yes. A write-out from beyond the document's last page is
// refused. Answers whether the range was confirmed (the name is the document_name for a
// write-out, `name` for an insertion) rather than abandoned.
bool page_range_dialog(Editor& ed, int target_page, FilePurpose purpose, std::string& name);

}  // namespace tevo
