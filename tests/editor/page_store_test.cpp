/*
 * Checks the store that holds the document's lines: how many fit, how the limit is reported, how
 * blocks are freed and taken back, and how line texts are measured. The block count and the cells
 * per line determine the capacity, so a test that changes the width calls compute_capacity before
 * it fills the store. Deleted lines kept for recall use up the same capacity as the document's
 * lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/deleted_lines.h"
#include "editor/line_list.h"
#include "editor/line_text.h"
#include "editor/page_store.h"
#include "platform/cp932.h"
#include "shell/fatal_stop.h"
#include "support/document_builder.h"
#include "ui/messages.h"

namespace tevo {
namespace {

using test::build_document;
using test::document_problems;
using test::DocumentEditor;
using test::dump_document;

// Joins the raw bytes of the row's cells, so a two-byte Japanese character spread over two cells
// can be found with an sj() string.
std::string screen_row(const Editor& ed, int row) {
  std::string out;
  for (const auto& cell : ed.platform.screen->cells[static_cast<size_t>(row)]) out += cell.byte;
  return out;
}

// Appends lines until the store refuses one (the refusal answers one scripted key).
long fill_store(test::DocumentEditor& t) {
  // The overflow report waits for a key, and the delay lets this one arrive after the report has
  // appeared. One key is enough because the loop stops at the first refusal.
  t.keyboard.bios_key(0x1C, 0x0D, 1000);  // RETURN
  long appended = 0;
  while (append_line(t.ed) != nullptr) ++appended;
  return appended;
}

TEST(PageStore, CapacityFollowsTheWidthAndTheBlocks) {
  // The capacity is a whole number of cell blocks times the slots in each. At 32 cells a block has
  // 4096 / 36 = 113 slots, and 69 of the 100 blocks give 69 * 113 = 7797; the other 31 hold the
  // line records.
  struct Case {
    int cells, blocks;
    long capacity;
  } cases[] = {
      {32, 100, 7797}, {32, 160, 12543}, {40, 160, 10881}, {65, 160, 7670}, {10, 160, 21608}};
  for (const auto& c : cases) {
    DocumentEditor t(c.blocks);
    t.ed.settings.cells_per_line = c.cells;
    compute_capacity(t.ed);
    EXPECT_EQ(t.ed.doc.line_capacity, c.capacity) << c.cells << " cells, " << c.blocks;
    // A slot takes four bytes more than the cells of a line, and the division drops the remainder:
    // at 32 cells, 28 bytes of each block stay unused.
    EXPECT_EQ(t.ed.store.cell_slots_per_block, 4096 / (c.cells + 4));
  }
}

TEST(PageStore, EveryLineOfTheCapacityFitsInTheBlocks) {
  for (int cells : {10, 32, 40, 65}) {
    DocumentEditor t(100);
    t.ed.settings.cells_per_line = cells;
    compute_capacity(t.ed);
    EXPECT_EQ(fill_store(t), t.ed.doc.line_capacity) << cells;
    EXPECT_EQ(document_problems(t.ed), "") << cells;
  }
}

TEST(PageStore, TheLineAfterTheLastIsRefusedWithTheOverflowReport) {
  DocumentEditor t(100);
  EXPECT_EQ(fill_store(t), 7797);
  EXPECT_EQ(t.ed.doc.line_count, 7797);
  EXPECT_TRUE(t.ed.doc.store_overflowed);
  EXPECT_EQ(t.speaker.beeps(), 3);
  const std::string row = screen_row(t.ed, message_row(t.ed));
  EXPECT_NE(row.find(sj("行があふれました。これ以上の入力はできません")), std::string::npos);
  // 69 cell blocks are full; 31 record blocks keep 139 records of 16 bytes.
  EXPECT_NE(row.find(" Line[7797] Free[2224] [Y] "), std::string::npos) << row;
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);  // the key was taken

  // A deletion clears the mark and makes room for one line again.
  delete_line(t.ed, t.ed.doc.first_line);
  EXPECT_FALSE(t.ed.doc.store_overflowed);
  EXPECT_NE(append_line(t.ed), nullptr);
}

TEST(PageStore, DeletedLinesCountAgainstTheCapacity) {
  DocumentEditor t(100);
  build_document(t.ed, test::numbered_lines(7786));  // 7787 lines with the end line
  // The ten lines move to the deleted lines and keep their place in the store, so 7787 lines are
  // still counted and only ten more fit.
  long moved = delete_line_range(t.ed, 0, 10, false);
  ASSERT_EQ(moved, 10);
  EXPECT_EQ(fill_store(t), 10);  // 7777 + 10 deleted + 10 new = 7797
  EXPECT_EQ(t.ed.doc.line_count + t.ed.doc.deleted_count, 7797);
}

TEST(PageStore, AFreedDocumentLeavesEveryBlockToAnotherWidth) {
  DocumentEditor t(100);
  fill_store(t);
  delete_lines_from(t.ed, t.ed.doc.first_line);
  for (int i = 0; i < t.ed.store.block_count; ++i) {
    // Slots are cut to one width, so a block must lose its role before it can serve lines of
    // another width. The refill at 40 cells below reaches its full capacity only if no block was
    // left behind.
    EXPECT_EQ(t.ed.store.blocks[i].role, kRoleUnassigned) << i;
    EXPECT_EQ(t.ed.store.blocks[i].used, 0) << i;
  }
  EXPECT_EQ(store_free_bytes(t.ed), 100ul * 4096);
  t.ed.settings.cells_per_line = 40;
  compute_capacity(t.ed);
  EXPECT_EQ(fill_store(t), t.ed.doc.line_capacity);
}

TEST(PageStore, ADeletedCurrentLineLeavesTheCursorOnANeighbourInItsRow) {
  struct Case {
    const char* what;
    long line;  // the current line, deleted
    int row;
    long line_after;
    int row_after;
  } cases[] = {
      {"a middle line: the next takes its place", 2, 2, 2, 2},
      {"the last line: the one above", 4, 4, 3, 3},
      {"the last line on the top row: the one above, on top", 4, 1, 3, 1},
  };
  for (const auto& c : cases) {
    DocumentEditor t;
    t.ed.settings.page_lines_on = 0;
    build_document(t.ed, {"A", "B", " "});
    t.ed.doc.current_line = line_at(t.ed, c.line);
    t.ed.doc.current_line_no = c.line;
    t.ed.doc.cursor_row = c.row;
    t.ed.doc.top_line = line_at(t.ed, c.line - c.row + 1);
    delete_line(t.ed, t.ed.doc.current_line);
    EXPECT_EQ(t.ed.doc.current_line_no, c.line_after) << c.what;
    EXPECT_EQ(t.ed.doc.cursor_row, c.row_after) << c.what;
    EXPECT_EQ(document_problems(t.ed) + test::view_problems(t.ed), "") << c.what;
  }
}

TEST(PageStore, ANewLineIsOneBlank) {
  DocumentEditor t;
  LineRecord* line = append_line(t.ed);
  ASSERT_NE(line, nullptr);
  EXPECT_STREQ(line->text, " ");
  EXPECT_EQ(trimmed_length(line->text), 0);
  // The text is a blank, its terminator, then 0xFF. The cast matters because a signed char would
  // compare as -1.
  EXPECT_EQ(static_cast<uint8_t>(line->text[2]), 0xFF);
  EXPECT_EQ(t.ed.doc.first_line, line);
  EXPECT_EQ(t.ed.doc.last_line, line);
}

TEST(PageStore, TooFewBlocksStopTheProgram) {
  test::TestEditor t;
  EXPECT_THROW(init_store(t.ed, 3), FatalStop);
  EXPECT_TRUE(t.ed.shell.fatal);
}

TEST(PageStore, SpareBlocksAreGivenBackAndTakenAgain) {
  DocumentEditor t(100);
  build_document(t.ed, test::numbered_lines(300));
  const auto before = dump_document(t.ed);
  const long capacity = t.ed.doc.line_capacity;
  // At 113 cell slots and 256 records of 16 bytes per block, 301 lines need three cell blocks and
  // two record blocks.
  const unsigned long free = store_free_bytes(t.ed);
  release_spare_blocks(t.ed);
  // Two record blocks and three cell blocks hold the 301 lines; the other 95 are given back.
  EXPECT_EQ(store_free_bytes(t.ed), free - 95ul * 4096);
  reacquire_blocks(t.ed);
  EXPECT_EQ(store_free_bytes(t.ed), free);
  EXPECT_EQ(t.ed.doc.line_capacity, capacity);
  EXPECT_EQ(dump_document(t.ed), before);
}

TEST(LineText, LengthsOfTextsAndWords) {
  DocumentEditor t;
  // Ten cells make the last case exceed the line: its trimmed length is the full 11, but the first
  // word is cut at 10. Leading blanks count towards the trimmed length, while a text that starts
  // with a blank has a first word of 0.
  t.ed.settings.cells_per_line = 10;
  struct Case {
    const char* text;
    int trimmed, first_word;
  } cases[] = {{" ", 0, 0},    {"AB CD", 5, 2},        {"AB  ", 2, 2},
               {"  AB", 4, 0}, {"ABCDEFGHIJ", 10, 10}, {"ABCDEFGHIJK", 11, 10}};
  for (const auto& c : cases) {
    EXPECT_EQ(trimmed_length(c.text), c.trimmed) << c.text;
    EXPECT_EQ(first_word_length(t.ed, c.text), c.first_word) << c.text;
  }
}

TEST(LineText, CellsAtColumnsNeverReadBeforeTheText) {
  DocumentEditor t;
  build_document(t.ed, {"AB"});
  const LineRecord* line = t.ed.doc.first_line;
  // Columns count from 1, so column 0 has no cell and gives 0, while columns past the text read as
  // blanks. With the cursor in column 1, the cell before it is that same column 0.
  EXPECT_EQ(cell_at_column(line, 0), 0);
  EXPECT_EQ(cell_at_column(line, 1), 'A');
  EXPECT_EQ(cell_at_column(line, 2), 'B');
  EXPECT_EQ(cell_at_column(line, 3), ' ');
  EXPECT_EQ(cell_at_column(line, 30), ' ');
  EXPECT_EQ(cell_before_cursor(t.ed), 0);  // column 1
}

}  // namespace
}  // namespace tevo
