/*
 * Keeps deleted lines as a stack threaded through their own prev pointers, newest on top, and
 * links them back into the document on request. Lines deleted together share a generation in
 * deleted_stamp. A restore pops entries while their stamp matches store.deletion_generation, then
 * steps that number back so the group below becomes the newest. A group therefore has to be begun
 * once, before its first line is pushed. Deleting moves the records themselves, while
 * copy_line_to_deleted takes a fresh one and leaves the document's line in place.
 */
#include "editor/deleted_lines.h"

#include <cstring>
#include <string>

#include "editor/editor.h"
#include "editor/line_list.h"
#include "editor/line_overflow.h"
#include "editor/line_text.h"
#include "editor/page_store.h"

namespace tevo {
namespace {

// The shift drops the whole-page bit: a stamp of 13 gives generation 6.
int stamp_generation(const LineRecord* line) {
  return line->deleted_stamp >> 1;
}

void push_deleted(Editor& ed, LineRecord* line, bool whole_page) {
  // The generation must stay at 126 or below to fit the byte: 126 << 1 is 252, which leaves room
  // for the low bit.
  line->deleted_stamp =
      static_cast<uint8_t>(ed.store.deletion_generation << 1 | (whole_page ? kWholePageBit : 0));
  line->next = nullptr;
  line->prev = ed.store.deleted_lines;
  ed.store.deleted_lines = line;
  ++ed.doc.deleted_count;
}

// The text of a line cut to `cells` cells (up to its NUL or filler).
std::string text_cut(const char* text, int cells) {
  std::string out;
  for (int i = 0; i < cells && text[i] != '\0' && text[i] != kTextFiller; ++i) out += text[i];
  return out;
}

// `cells` must hold no more than cells_per_line bytes, which text_cut sees to. Empty text ends up
// as " " through store_trimmed.
void set_text(const Editor& ed, LineRecord* line, const std::string& cells) {
  std::memcpy(line->text, cells.data(), cells.size());
  line->text[cells.size()] = '\0';
  store_trimmed(ed, line->text);
}

}  // namespace

// Within 1..126 neither this nor previous_generation yields 0, the value a restored line's stamp
// is reset to.
int next_generation(int generation) {
  return generation >= kLastGeneration ? 1 : generation + 1;
}
int previous_generation(int generation) {
  return generation <= 1 ? kLastGeneration : generation - 1;
}

void begin_deleted_group(Editor& ed) {
  ed.store.deletion_generation = next_generation(ed.store.deletion_generation);
}

// Unlinking has to come first, because push_deleted overwrites the next and prev that unlink_line
// needs to join the neighbours.
void move_line_to_deleted(Editor& ed, LineRecord* line, bool whole_page) {
  unlink_line(ed, line);
  push_deleted(ed, line, whole_page);
  ed.doc.store_overflowed = false;  // a deletion ends the overflow, as every deletion does
}

long delete_line_range(Editor& ed, long skip, long last, bool whole_page) {
  DocumentState& doc = ed.doc;
  LineRecord* line = doc.first_line;
  long counter = 1;
  long moved = 0;
  while (line != nullptr && counter <= last && line->next != nullptr) {
    // Read before the move, which clears line->next.
    LineRecord* const next = line->next;
    if (counter > skip) {
      // The generation advances only for a group that holds a line.
      if (moved == 0) begin_deleted_group(ed);
      move_line_to_deleted(ed, line, whole_page);
      ++moved;
    }
    line = next;
    ++counter;
  }
  if (line != nullptr) {
    doc.current_line = line;
    doc.current_line_no = counter - moved;
  }
  if (moved > 0) {
    doc.document_modified = true;
    doc.store_overflowed = false;
  }
  return moved;
}

bool copy_line_to_deleted(Editor& ed, const LineRecord* line) {
  DocumentState& doc = ed.doc;
  LineRecord* copy = nullptr;
  // The slots are taken before the group is begun, so a failure leaves the generation and the
  // stored groups as they were.
  if (lines_in_store(ed) < doc.line_capacity) copy = take_line_slots(ed);
  if (copy == nullptr) {
    report_line_overflow(ed);
    return false;
  }
  set_text(ed, copy, text_cut(line->text, ed.settings.cells_per_line));
  begin_deleted_group(ed);
  push_deleted(ed, copy, false);
  return true;
}

bool newest_group_is_whole_pages(const Editor& ed) {
  const LineRecord* top = ed.store.deleted_lines;
  return top != nullptr && (top->deleted_stamp & kWholePageBit) != 0;
}

// Entries come off newest first, so the group's last line is linked in front of `before` and each
// further one in front of the line restored just ahead of it, which gives back the document order.
LineRecord* restore_deleted_group(Editor& ed, LineRecord* before) {
  PageStore& store = ed.store;
  const int generation = store.deletion_generation;
  // Whole pages come back whole or not at all: the blank lines that pad them must fit first.
  long size = 0;
  bool pages = false;
  for (const LineRecord* line = store.deleted_lines;
       line != nullptr && stamp_generation(line) == generation; line = line->prev) {
    ++size;
    pages = (line->deleted_stamp & kWholePageBit) != 0;
  }
  const long per_page = ed.settings.lines_per_page;
  // The outer remainder turns a full page of padding into none: with 22 lines per page, a group of
  // 30 needs 14 blank lines and a group of 44 needs 0.
  if (pages && per_page > 0 && !room_for_lines(ed, (per_page - size % per_page) % per_page)) {
    return nullptr;
  }
  LineRecord* first = nullptr;
  long taken = 0;
  bool whole_page = false;
  while (store.deleted_lines != nullptr && stamp_generation(store.deleted_lines) == generation) {
    LineRecord* const line = store.deleted_lines;
    // The stack must step down before link_line_before reuses line->prev for the document's list.
    store.deleted_lines = line->prev;
    --ed.doc.deleted_count;
    whole_page = (line->deleted_stamp & kWholePageBit) != 0;
    line->deleted_stamp = 0;
    link_line_before(ed, line, first != nullptr ? first : before);
    first = line;
    ++taken;
  }
  if (first == nullptr) return nullptr;
  const long lines = ed.settings.lines_per_page;
  if (whole_page && lines > 0) {
    // Padding goes in front of `before`, so it follows the restored lines.
    for (long n = taken; n % lines != 0; ++n) insert_line_before(ed, before);
  }
  store.deletion_generation = previous_generation(generation);
  ed.doc.document_modified = true;
  return first;
}

void clear_deleted(Editor& ed) {
  LineRecord* line = ed.store.deleted_lines;
  while (line != nullptr) {
    LineRecord* const older = line->prev;
    free_line(ed, line);
    line = older;
  }
  ed.store.deleted_lines = nullptr;
  ed.doc.deleted_count = 0;
}

// Works from newest to oldest, so when a slot runs out, the entries already converted are the
// newest ones and stay usable.
bool rewidth_deleted(Editor& ed) {
  const int cells = ed.settings.cells_per_line;
  LineRecord* newer = nullptr;
  for (LineRecord* line = ed.store.deleted_lines; line != nullptr; line = line->prev) {
    // The text lives in the slot about to be freed, so it is copied out first.
    const std::string text = text_cut(line->text, cells);
    free_cell_slot(ed, line);
    if (take_cell_slot(ed, line)) {
      set_text(ed, line, text);
      newer = line;
      continue;
    }
    // No slot of the new width: drop this entry and the older ones.
    if (newer != nullptr) {
      // `newer` is the last converted entry; ending its chain here detaches the entries freed
      // below.
      newer->prev = nullptr;
    } else {
      ed.store.deleted_lines = nullptr;
    }
    while (line != nullptr) {
      LineRecord* const older = line->prev;
      free_line(ed, line);
      --ed.doc.deleted_count;
      line = older;
    }
    return false;
  }
  return true;
}

}  // namespace tevo
