/*
 * Hands out and takes back the storage of text lines from a pool of blocks whose number is settled
 * at start-up. A line needs two slots from different blocks, a record and a cell slot, and its
 * record keeps both block indexes so that the slots can be returned. A block gets a role when a
 * slot is first wanted from it and loses it when its last slot comes back, so blocks move between
 * records and cells on demand. init_store must run before lines are taken, and compute_capacity
 * again after the cell width changes.
 */
#include "editor/page_store.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "editor/editor.h"
#include "editor/line_overflow.h"
#include "editor/line_text.h"
#include "platform/cp932.h"
#include "shell/fatal_stop.h"

namespace tevo {
namespace {

int slot_bytes(int cells) {
  return cells + 4;
}
int slots_in_block(uint8_t role) {
  return role == kRoleRecords ? kRecordSlotsPerBlock : kBlockBytes / slot_bytes(role);
}

std::unique_ptr<std::byte[]> new_block_memory() {
  return std::unique_ptr<std::byte[]>(new (std::nothrow) std::byte[kBlockMemoryBytes]());
}

LineRecord* records_of(BlockDescriptor& block) {
  return std::launder(reinterpret_cast<LineRecord*>(block.memory.get()));
}

uint8_t* cell_slot(BlockDescriptor& block, int index) {
  return reinterpret_cast<uint8_t*>(block.memory.get()) + index * slot_bytes(block.role);
}

// A block ready for `role`: one of that role with room, else an unassigned one (cleared and
// given the role). Blocks already tried are skipped through `from`.
int block_for_role(PageStore& store, uint8_t role, int from) {
  int16_t& room_from = store.room_from[role];
  // Only a search that starts at or before the hint has looked at the blocks from the hint on, so
  // only it may move the hint up. A retry from further along skipped some, and raising the hint
  // then could hide a block with room.
  const bool from_first = from <= room_from;
  for (int i = std::max<int>(from, room_from); i < store.block_count; ++i) {
    const auto& b = store.blocks[i];
    if (b.state != kBlockRoom || b.role != role) continue;
    if (from_first) room_from = static_cast<int16_t>(i);
    return i;
  }
  if (from_first) room_from = static_cast<int16_t>(store.block_count);
  for (int i = 0; i < store.block_count; ++i) {
    auto& b = store.blocks[i];
    if (b.state != kBlockRoom || b.role != kRoleUnassigned) continue;
    // Bytes left from the former role would read as in-use marks at the new slot positions. The
    // whole memory is cleared, not just 4096 bytes, because the records may reach further.
    std::memset(b.memory.get(), 0, kBlockMemoryBytes);
    b.role = role;
    b.used = 0;
    b.next_free = 0;
    room_from = std::min<int16_t>(room_from, static_cast<int16_t>(i));
    if (role == kRoleRecords) {
      for (int r = 0; r < kRecordSlotsPerBlock; ++r)
        ::new (b.memory.get() + r * sizeof(LineRecord)) LineRecord{};
    }
    return i;
  }
  return -1;
}

bool slot_in_use(BlockDescriptor& block, int index) {
  if (block.role == kRoleRecords) return (records_of(block)[index].flags & kLineInUse) != 0;
  return cell_slot(block, index)[0] != 0;
}

// Takes a free slot of `role`; answers the block and slot index, or -1.
int take_slot(PageStore& store, uint8_t role, int& slot) {
  int from = 0;
  for (;;) {
    const int bi = block_for_role(store, role, from);
    if (bi < 0) return -1;
    auto& b = store.blocks[bi];
    const int n = slots_in_block(role);
    for (int k = 0; k < n; ++k) {
      const int i = (b.next_free + k) % n;
      if (slot_in_use(b, i)) continue;
      ++b.used;
      // The slot is counted here but not marked: the caller must set its in-use mark before the
      // next take from this role, or the search, which starts again at this index, would hand out
      // the same slot twice.
      b.next_free = static_cast<uint16_t>(i);
      if (b.used >= n) b.state = kBlockFull;
      slot = i;
      return bi;
    }
    // The count said there was room but no slot is free: never hand that block out again.
    b.state = kBlockFull;
    if (b.used == 0) b.role = kRoleUnassigned;
    from = bi + 1;
  }
}

void give_back(PageStore& store, int bi) {
  auto& b = store.blocks[bi];
  if (b.used > 0) --b.used;
  if (b.used == 0) b.role = kRoleUnassigned;
  b.state = kBlockRoom;
  b.next_free = 0;
  // When the last slot has gone, the role read here is already the unassigned one. The former
  // role's hint needs no change, since block_for_role lowers it if the block is given that role
  // again.
  int16_t& room_from = store.room_from[b.role];
  room_from = std::min<int16_t>(room_from, static_cast<int16_t>(bi));
}

void fill_new_text(const Editor& ed, char* text) {
  std::memset(text, 0xFF, static_cast<size_t>(ed.settings.cells_per_line) + 2);
  text[0] = ' ';
  text[1] = '\0';
}

}  // namespace

long line_capacity_for(int cells_per_line, int blocks) {
  const long slots = kBlockBytes / slot_bytes(cells_per_line);
  // Dividing before the last multiplication rounds down to whole cell blocks, which leaves enough
  // blocks for the records. For 40 cells and 160 blocks: 4096 / 44 gives 93 slots, 40960 / 349
  // gives 117 cell blocks, so 10881 lines; their records take 43 blocks, and 117 + 43 is 160.
  return static_cast<long>(blocks) * kRecordSlotsPerBlock / (slots + kRecordSlotsPerBlock) * slots;
}

long lines_in_store(const Editor& ed) {
  return ed.doc.line_count + ed.doc.deleted_count + ed.store.parked_lines;
}

void compute_capacity(Editor& ed) {
  ed.store.cell_slots_per_block = kBlockBytes / slot_bytes(ed.settings.cells_per_line);
  ed.doc.line_capacity = line_capacity_for(ed.settings.cells_per_line, ed.store.block_count);
}

void init_store(Editor& ed, int blocks) {
  PageStore& store = ed.store;
  // Replacing the descriptors frees their memory, so line pointers from an earlier store are dead
  // after this.
  for (auto& b : store.blocks) b = BlockDescriptor{};
  store.block_count = 0;
  store.room_from.fill(0);
  const int wanted = std::clamp(blocks, 0, kMaxBlocks);
  for (int i = 0; i < wanted; ++i) {
    auto memory = new_block_memory();
    if (!memory) break;
    store.blocks[i].memory = std::move(memory);
    store.blocks[i].state = kBlockRoom;
    ++store.block_count;
  }
  if (store.block_count < kMinBlocks) fatal_stop(ed, sj("メモリーが足りません\n"));
  compute_capacity(ed);
}

LineRecord* take_line_slots(Editor& ed) {
  PageStore& store = ed.store;
  int record_slot = 0;
  const int rb = take_slot(store, kRoleRecords, record_slot);
  if (rb < 0) return nullptr;
  LineRecord* line = &records_of(store.blocks[rb])[record_slot];
  *line = LineRecord{};
  line->header_block = static_cast<uint8_t>(rb);
  line->flags = kLineInUse;
  // Without a cell slot the record goes back too, its mark cleared first, so a failure leaves no
  // half-made line.
  if (!take_cell_slot(ed, line)) {
    line->flags = 0;
    give_back(store, rb);
    return nullptr;
  }
  return line;
}

bool take_cell_slot(Editor& ed, LineRecord* line) {
  PageStore& store = ed.store;
  // The line width itself serves as the role, so it must fit in a byte and differ from 0 and 1,
  // which mean unassigned and records.
  const auto role = static_cast<uint8_t>(ed.settings.cells_per_line);
  int slot = 0;
  const int cb = take_slot(store, role, slot);
  if (cb < 0) return false;
  uint8_t* bytes = cell_slot(store.blocks[cb], slot);
  bytes[0] = 1;
  line->cell_block = static_cast<uint8_t>(cb);
  line->text = reinterpret_cast<char*>(bytes + 1);
  fill_new_text(ed, line->text);
  return true;
}

void free_cell_slot(Editor& ed, LineRecord* line) {
  if (line->text == nullptr) return;
  // The in-use mark is the byte just before the text.
  line->text[-1] = 0;
  give_back(ed.store, line->cell_block);
  line->text = nullptr;
}

// Does not lower line_count, although insert_line_after raised it, even for an unlinked line.
void free_line(Editor& ed, LineRecord* line) {
  if (line == nullptr || (line->flags & kLineInUse) == 0) return;
  free_cell_slot(ed, line);
  line->flags = 0;
  line->next = line->prev = nullptr;
  give_back(ed.store, line->header_block);
  ed.doc.store_overflowed = false;  // there is room for a line again: typing may go on
}

LineRecord* insert_line_after(Editor& ed, LineRecord* prev) {
  DocumentState& doc = ed.doc;
  LineRecord* line = nullptr;
  // Slots can run out below the capacity, for instance when a released block could not be taken
  // again; both cases end in the same report.
  if (lines_in_store(ed) < doc.line_capacity) line = take_line_slots(ed);
  if (line == nullptr) {
    report_line_overflow(ed);
    return nullptr;
  }
  ++doc.line_count;
  if (prev != nullptr) {
    line->prev = prev;
    line->next = prev->next;
    if (prev->next != nullptr) prev->next->prev = line;
    prev->next = line;
    if (prev == doc.last_line) doc.last_line = line;
  }
  return line;
}

LineRecord* append_line(Editor& ed) {
  DocumentState& doc = ed.doc;
  LineRecord* line = insert_line_after(ed, doc.last_line);
  if (line != nullptr && doc.first_line == nullptr) {
    // The first line of an empty document is both ends of the list.
    doc.first_line = doc.last_line = line;
    if (doc.current_line == nullptr) {
      doc.current_line = doc.top_line = line;
      doc.current_line_no = 1;
    }
  }
  return line;
}

bool room_for_lines(Editor& ed, long n) {
  // Filling the store exactly is allowed: at 10880 lines of 10881, one more passes and two do not.
  // Nothing is reserved.
  if (lines_in_store(ed) + n <= ed.doc.line_capacity) return true;
  report_line_overflow(ed);
  return false;
}

unsigned long store_free_bytes(const Editor& ed) {
  unsigned long free = 0;
  for (int i = 0; i < ed.store.block_count; ++i) {
    const auto& b = ed.store.blocks[i];
    if (b.state != kBlockRoom && b.state != kBlockFull) continue;
    if (b.role == kRoleUnassigned) {
      free += kBlockBytes;
    } else {
      const int slots = slots_in_block(b.role);
      const int bytes = b.role == kRoleRecords ? kRecordSlotBytes : slot_bytes(b.role);
      // A 40-cell block with 90 of its 93 slots used adds 3 * 44 = 132 bytes.
      free += static_cast<unsigned long>(std::max(0, slots - b.used) * bytes);
    }
  }
  return free;
}

void release_spare_blocks(Editor& ed) {
  for (int i = 0; i < ed.store.block_count; ++i) {
    auto& b = ed.store.blocks[i];
    // Unassigned blocks hold no lines, so no pointer into them is lost. The descriptor stays in
    // place because lines refer to blocks by index.
    if ((b.state == kBlockRoom || b.state == kBlockFull) && b.role == kRoleUnassigned) {
      b.memory.reset();
      b.state = kBlockReleased;
    }
  }
}

void reacquire_blocks(Editor& ed) {
  for (int i = 0; i < ed.store.block_count; ++i) {
    auto& b = ed.store.blocks[i];
    if (b.state != kBlockReleased) continue;
    auto memory = new_block_memory();
    if (!memory) continue;  // stays given back and is never used
    b.memory = std::move(memory);
    b.state = kBlockRoom;
    b.role = kRoleUnassigned;
    b.used = 0;
    b.next_free = 0;
  }
}

}  // namespace tevo
