#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/document.h"

namespace tevo {

class BodyFormat;

// The edited document, parked while another data file is read into the store or a page range
// of it is written out.
struct DocumentContext {
  std::string file_name;
  LineRecord* first_line = nullptr;
  LineRecord* screen_top_line = nullptr;
  LineRecord* cursor_line = nullptr;
  LineRecord* end_line = nullptr;
  // -1: the record is free; otherwise document_is_new of the parked document. While it is not
  // free, the reader and the writer work on the page range.
  int state = -1;
  bool modified = false;
  bool converted = false;
  long cursor_line_number = 1;
  int cursor_column = 1;
  int cursor_row = 1;
  int lines_per_page = 22;
  int cells_per_line = 32;
  long line_count = 0;
};

// State of the file layer: data files and device errors.
struct FileState {
  std::array<DocumentContext, 2> contexts{};
  // The drive (0 = A) of the name resolved last; the loader checks it before reading.
  int resolved_drive = 0;

  // The drive check and the device-error question.
  bool probe_active = false;  // a drive check is probing: device errors are only recorded
  bool probe_ok = true;
  int probe_error = 0;
  std::string drive_letter_text = "A";  // the drive of the last check
  bool quiet_errors = false;            // another program runs: errors are answered silently

  // The format the writer puts the body in; null for the braille data file. The kana text
  // export sets its own.
  const BodyFormat* body_format = nullptr;

  // The unsaved version the document was opened from instead of its book (a copy kept when the
  // terminal closed, a temp file of an interrupted save); it goes once the book is saved.
  std::string recovered_version;
  std::vector<std::string> passed_over_versions;  // temp files offered in vain with the book

  // The book as it was when it was loaded or last saved, to tell whether another program has
  // replaced or changed it since; for the file named `path` only.
  struct BookIdentity {
    std::string path;
    bool exists = false;
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modified_ns = 0;
    bool operator==(const BookIdentity&) const = default;
  };
  BookIdentity book_identity;
  // The lock held on the book while it is edited (-1: none), so that another editor can tell.
  int book_lock = -1;
  // The user chose to open a book another editor holds read-only.
  bool read_only_chosen = false;
};

}  // namespace tevo
