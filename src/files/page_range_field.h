#pragma once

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

// The two page fields at columns 46 and 55 of the message line, edited from `state` (first or
// last page) until the user leaves them: RETURN on the last page confirms (the next state is
// kRangeConfirmed), Up on the first page goes back to the name (kRangeName), ESC abandons
// (kRangeAbandoned). Page 0 and a last page before the first are refused with three beeps.
// 999 stands for the last page of the document.
int edit_page_range(Editor& ed, int state, int& first, int& last);

}  // namespace tevo
