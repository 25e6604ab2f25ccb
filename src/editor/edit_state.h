#pragma once
#include <array>
#include <cstdint>

#include "editor/document.h"

namespace tevo {

// One entry of the deleted-character memory: the cell, and whether it was deleted to the left
// of the cursor (then a restore leaves the cursor after it).
struct DeletedCell {
  uint8_t mark = 0;
  BrailleCell cell = 0x20;
};

inline constexpr int kDeletedCells = 256;

// State of the cursor and editing commands; it lasts until the program ends.
struct EditState {
  // Room for two entries more than are kept, so the push that drops the oldest stays inside.
  std::array<DeletedCell, kDeletedCells + 2> deleted_cells{};
  int deleted_cell_count = 0;
  bool record_deleted_cells = true;  // off while replacing, so replaced cells are not kept
  uint8_t next_cell_mark = 0;        // the mark the next recorded cell gets
  bool quiet = false;                // a command made of other commands holds their feedback

  int auto_scroll_speed = 9;   // digit 0..9: a line every (9 - digit) x 400 ms
  bool page_top_next = true;   // the home key alternates between page top and page bottom
  bool page_skip_off = false;  // while auto scrolling, page-number lines are not stepped over

  // Page numbering: where the number sign stands on the page-number line, and the number.
  int number_column = -1;
  long next_page_number = -1;
};

}  // namespace tevo
