#pragma once
#include <string>

#include "files/file_purposes.h"

namespace tevo {

struct Editor;

// States of the page-range dialog: the file name, the first page, the last page, abandoned,
// confirmed.
enum PageRangeState : int {
  kRangeName = 1,
  kRangeFirst = 2,
  kRangeLast = 3,
  kRangeAbandoned = 4,
  kRangeConfirmed = 5
};

// Where the page fields' line "[  1]から[999]頁 ..." begins on the message line (from 0).
inline constexpr int kPageRangeColumn = 44;

// The two page fields at columns 46 and 55 of the message line, edited from `state` (first or
// last page) until the user leaves them: RETURN on the last page confirms (the next state is
// kRangeConfirmed), Up on the first page goes back to the name (kRangeName), ESC abandons
// (kRangeAbandoned). Page 0 and a last page before the first are refused with three beeps.
// 999 stands for the last page of the document.
int edit_page_range(Editor& ed, int state, int& first, int& last);

// The dialog of insertion and write-out: the file name, then the page range, then the
// question. `purpose` is insertion for an insertion before `target_page`, write_out for a
// write-out, kana_text for a write-out of kana text. The pages start as range_first_page and
// range_last_page and are stored there on Yes. A write-out from beyond the document's last page is
// refused. Answers 1 confirmed (the name is the document_name for a write-out, `name` for an
// insertion), 0 abandoned.
int page_range_dialog(Editor& ed, int target_page, FilePurpose purpose, std::string& name);

}  // namespace tevo
