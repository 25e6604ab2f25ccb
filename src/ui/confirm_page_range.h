#pragma once

namespace tevo {

struct Editor;

// What a page range is asked for; the texts of the question follow it.
enum class PageRangeKind {
  reading_aloud = 0,
  serial_output,
  file_printing,
  edited_data,
  page_deletion
};

// Proposes a page range (the current page to the last; for file printing the range the print
// job has set), lets the user edit both page numbers and asks to go ahead. Answers true to go
// ahead with range_first_page .. range_last_page, false when abandoned (the range is left as it
// was).
bool confirm_page_range(Editor& ed, PageRangeKind kind);

}  // namespace tevo
