#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "editor/document.h"

namespace tevo {

struct Editor;

inline constexpr int kMaxBlocks = 160;
inline constexpr int kBlockBytes = 4096;
inline constexpr int kRecordSlotsPerBlock = 256;  // header_slots_per_block
inline constexpr int kRecordSlotBytes = kBlockBytes / kRecordSlotsPerBlock;
inline constexpr int kMinBlocks = 4;
inline constexpr uint8_t kLineInUse = 0x40;     // LineRecord::flags
inline constexpr uint8_t kWholePageBit = 0x01;  // LineRecord::deleted_stamp
inline constexpr int kLastGeneration = 126;

enum BlockState : uint8_t { kNoBlock = 0, kBlockRoom = 1, kBlockFull = 2, kBlockReleased = 3 };
inline constexpr uint8_t kRoleUnassigned = 0;
inline constexpr uint8_t kRoleRecords = 1;  // any other role n: cell slots for n-cell lines

// One block of the store. A block holds either 256 line records or the cell slots of one line
// width (4096 / (cells + 4) slots of cells + 4 bytes: an in-use byte, the text with its NUL and
// the guard byte). The records are wider than 16 bytes on a 64-bit machine, so the memory is
// sized for whichever role needs more; the slot counts stay those of 4096-byte blocks.
struct BlockDescriptor {
  uint8_t state = kNoBlock;
  uint8_t role = kRoleUnassigned;
  uint16_t used = 0;
  uint16_t next_free = 0;
  std::unique_ptr<std::byte[]> memory;
};

inline constexpr size_t kBlockMemoryBytes = sizeof(LineRecord) * kRecordSlotsPerBlock > kBlockBytes
                                                ? sizeof(LineRecord) * kRecordSlotsPerBlock
                                                : kBlockBytes;

// The block store that holds the lines, and the deleted-line store.
struct PageStore {
  std::array<BlockDescriptor, kMaxBlocks> blocks;
  int block_count = 0;           // blocks obtained at start-up
  int cell_slots_per_block = 0;  // for the current cells_per_line
  // For each role, no block before this index has room for it: a search for a slot starts
  // there instead of passing over every full block again.
  std::array<int16_t, 256> room_from{};
  // Deleted-line store: a stack through `prev`, newest first.
  LineRecord* deleted_lines = nullptr;
  int deletion_generation = 0;  // stamp of the newest group, 1..126 (0 before the first)
  // Lines of a document parked while another file is read into the store; they count
  // against the capacity like the lines of the document being edited.
  long parked_lines = 0;
};

// Lines the capacity rule counts: the document's, the parked document's and the deleted ones.
long lines_in_store(const Editor& ed);

// Creates the store with `blocks` blocks (at most 160). Fewer than 4 blocks stops the program
// with the memory message. Computes the capacity.
void init_store(Editor& ed, int blocks = kMaxBlocks);
// Recomputes cell_slots_per_block and line_capacity from cells_per_line.
void compute_capacity(Editor& ed);
// The capacity rule on its own: lines whose records and cells fit in `blocks` blocks.
long line_capacity_for(int cells_per_line, int blocks);

// A new line holding " " after `prev` (or unlinked, with prev null). Null after the line
// overflow report when the store is full.
LineRecord* insert_line_after(Editor& ed, LineRecord* prev);
LineRecord* append_line(Editor& ed);
// Whether n more lines fit in the store; when not, the line overflow report is given. An
// operation that needs several lines asks first, so that it never stops halfway.
bool room_for_lines(Editor& ed, long n);
// Gives the line's record and cell slot back. The line must be unlinked by the caller.
void free_line(Editor& ed, LineRecord* line);

// The room left in the store, in bytes: unassigned blocks and the free slots of the others.
unsigned long store_free_bytes(const Editor& ed);

// Before and after another program runs: unassigned blocks are given back, then taken again.
void release_spare_blocks(Editor& ed);
void reacquire_blocks(Editor& ed);

// Internal to the store and the deleted-line store: a record and a cell slot without the
// capacity check or the report (null when no slot is free); a new cell slot for an existing
// record (false when none is free).
LineRecord* take_line_slots(Editor& ed);
bool take_cell_slot(Editor& ed, LineRecord* line);
void free_cell_slot(Editor& ed, LineRecord* line);

}  // namespace tevo
