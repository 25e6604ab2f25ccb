#pragma once
#include <cstdint>
#include <string>

namespace tevo {

// One braille cell: a byte 20h..5Fh of North American Braille ASCII; 20h is the blank cell.
using BrailleCell = uint8_t;

// A line of the document: a record in a doubly linked list with its cell text (at most
// cells_per_line cells and a NUL; stored without trailing blanks, " " when empty).
struct LineRecord {
  LineRecord* next = nullptr;
  LineRecord* prev = nullptr;
  char* text = nullptr;
  uint8_t header_block = 0;
  uint8_t cell_block = 0;
  uint8_t flags = 0;          // 0x40: record slot in use
  uint8_t deleted_stamp = 0;  // in the deleted-line store: generation << 1 | whole-page bit
};

// A position of the cursor, as the position-save command takes it.
struct SavedPosition {
  long line_no = 1;  // the remembered line, kept valid when lines are inserted or deleted
  LineRecord* top_line = nullptr;
  LineRecord* line = nullptr;
  int column = 1;
  int row = 1;
};

// The document being edited: its list of lines and the cursor.
struct DocumentState {
  LineRecord* first_line = nullptr;
  LineRecord* last_line = nullptr;
  long line_count = 0;
  LineRecord* current_line = nullptr;
  long current_line_no = 1;
  LineRecord* top_line = nullptr;
  int cursor_row = 1;     // 1..text_rows
  int cursor_column = 1;  // 1..cells_per_line + 1
  bool document_modified = false;
  long deleted_count = 0;
  long line_capacity = 0;
  bool store_overflowed = false;
  int range_first_page = 1;  // the page range of range operations (printing, write-out, ...)
  int range_last_page = 1;
  std::string document_name;  // CP932 path of the data file
  int document_number = 0;    // which document is being edited (the status line shows it + 1)
  SavedPosition saved_position;
  bool split_request = false;
  bool lines_converted = false;  // the lines per page were changed since loading  // the next wrap
                                 // cuts the line at the cursor (line split)
  bool document_is_new = false;  // the user accepted a new file; cleared by a successful save
  long page_count = 0;           // pages of the document as last loaded
};

}  // namespace tevo
