/*
 * Checks the store of deleted lines and the splicing of a loaded document into a parked one.
 * Deletions and line copies enter the store as groups, newest entry first, and a restore takes the
 * newest group out and links it before a given line. Documents and store share one pool of line
 * slots and one line limit, so several checks compare counts or free bytes before and after a
 * call. The order is to build a document, delete or park lines, run the operation, and then dump
 * the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/deleted_lines.h"
#include "editor/line_list.h"
#include "editor/page_store.h"
#include "support/document_builder.h"

namespace tevo {
namespace {

using test::build_document;
using test::document_problems;
using test::DocumentEditor;
using test::dump_deleted;
using test::dump_document;
using test::numbered_lines;
using Lines = std::vector<std::string>;

TEST(DeletedLines, AGroupComesBackInItsOrderBeforeTheLineGiven) {
  DocumentEditor t;
  build_document(t.ed, numbered_lines(20));
  EXPECT_EQ(delete_line_range(t.ed, 2, 5, false), 3);  // L3, L4, L5
  EXPECT_EQ(dump_deleted(t.ed), (Lines{"L5", "L4", "L3"}));
  EXPECT_STREQ(t.ed.doc.current_line->text, "L6");
  EXPECT_EQ(t.ed.doc.current_line_no, 3);
  EXPECT_TRUE(t.ed.doc.document_modified);

  LineRecord* first = restore_deleted_group(t.ed, line_at(t.ed, 10));  // before L13
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->text, "L3");
  const auto lines = dump_document(t.ed);
  EXPECT_EQ(Lines(lines.begin() + 8, lines.begin() + 13), (Lines{"L12", "L3", "L4", "L5", "L13"}));
  EXPECT_EQ(t.ed.doc.deleted_count, 0);
  // The line pointer and the line number must name the same line, so they are changed together
  // before the document is checked.
  t.ed.doc.current_line = first;
  t.ed.doc.current_line_no = 10;
  EXPECT_EQ(document_problems(t.ed), "");
}

TEST(DeletedLines, RestoringBeforeTheFirstAndTopLineMakesThemTheFirstLines) {
  DocumentEditor t;
  build_document(t.ed, numbered_lines(5));
  delete_line_range(t.ed, 0, 2, false);
  EXPECT_STREQ(t.ed.doc.first_line->text, "L3");
  EXPECT_EQ(t.ed.doc.top_line, t.ed.doc.first_line);
  // The target is both the first and the top line, so both pointers have to move, or the restored
  // lines would stay outside the document and above the screen.
  LineRecord* first = restore_deleted_group(t.ed, t.ed.doc.first_line);
  EXPECT_EQ(t.ed.doc.first_line, first);
  EXPECT_EQ(t.ed.doc.top_line, first);
  EXPECT_EQ(dump_document(t.ed), (Lines{"L1", "L2", "L3", "L4", "L5", " "}));
}

TEST(DeletedLines, AWholePageGroupIsPaddedToWholePages) {
  DocumentEditor t;
  build_document(t.ed, numbered_lines(42));  // with the end line 43 lines
  // Pages 2 and beyond: the end line is never moved, so 20 lines go.
  EXPECT_EQ(delete_line_range(t.ed, 22, 44, true), 20);
  LineRecord* first = restore_deleted_group(t.ed, t.ed.doc.last_line);
  ASSERT_NE(first, nullptr);
  const auto lines = dump_document(t.ed);
  ASSERT_EQ(lines.size(), 45u);
  EXPECT_EQ(lines[22], "L23");
  EXPECT_EQ(lines[41], "L42");
  EXPECT_EQ(Lines(lines.begin() + 42, lines.end()), (Lines{" ", " ", " "}));
}

TEST(DeletedLines, WholePagesComeBackWholeOrNotAtAll) {
  DocumentEditor t;
  build_document(t.ed, numbered_lines(42));
  ASSERT_EQ(delete_line_range(t.ed, 22, 44, true), 20);  // two blank lines to pad
  // Deleted lines already count here: 23 in the document and 20 deleted make 43, so the limit
  // becomes 44. The restore needs 2 new blanks, 45 lines in all, and must fail without moving a
  // line.
  t.ed.doc.line_capacity = lines_in_store(t.ed) + 1;
  t.keyboard.bios_key(0x1C, 0x0D, 1000);  // answers the overflow report
  const auto before = dump_document(t.ed);
  EXPECT_EQ(restore_deleted_group(t.ed, t.ed.doc.last_line), nullptr);
  EXPECT_EQ(dump_document(t.ed), before);
  EXPECT_EQ(t.ed.doc.deleted_count, 20);
  EXPECT_TRUE(t.ed.doc.store_overflowed);
  t.ed.doc.line_capacity += 1;
  EXPECT_NE(restore_deleted_group(t.ed, t.ed.doc.last_line), nullptr);
  EXPECT_EQ(t.ed.doc.line_count, 45);
}

TEST(DeletedLines, GroupsComeBackNewestFirstEachOnceAcrossTheGenerationWrap) {
  DocumentEditor t;
  build_document(t.ed, numbered_lines(127));
  int n = 0;
  for (LineRecord* line = t.ed.doc.first_line; line != t.ed.doc.last_line; line = line->next) {
    ASSERT_TRUE(copy_line_to_deleted(t.ed, line));
    ++n;
  }
  ASSERT_EQ(n, 127);
  EXPECT_EQ(t.ed.doc.deleted_count, 127);
  EXPECT_EQ(t.ed.store.deletion_generation, 1);  // 126 then 1 again
  // After the wrap the entries of L1 and L127 both carry generation 1. A restore takes just the
  // run of equal numbers at the newest end, so L126, with number 126, closes the first group and
  // L1 waits for the last pass.
  for (int i = 127; i >= 1; --i) {
    LineRecord* line = restore_deleted_group(t.ed, t.ed.doc.last_line);
    ASSERT_NE(line, nullptr) << i;
    EXPECT_EQ(std::string(line->text), "L" + std::to_string(i));
    EXPECT_EQ(line->next, t.ed.doc.last_line) << "one line a group";
  }
  EXPECT_EQ(t.ed.doc.deleted_count, 0);
  EXPECT_EQ(t.ed.doc.line_count, 128 + 127);
}

TEST(DeletedLines, NothingToRestoreAnswersNullAndChangesNothing) {
  DocumentEditor t;
  build_document(t.ed, numbered_lines(5));
  const auto before = dump_document(t.ed);
  EXPECT_EQ(restore_deleted_group(t.ed, t.ed.doc.current_line), nullptr);  // empty store

  // An empty range stores no group, so the store's newest group stays the one to restore.
  delete_line_range(t.ed, 0, 1, false);
  const int generation = t.ed.store.deletion_generation;
  EXPECT_EQ(delete_line_range(t.ed, 50, 60, false), 0);
  EXPECT_EQ(t.ed.store.deletion_generation, generation);
  EXPECT_NE(t.ed.doc.current_line, nullptr);
  EXPECT_EQ(document_problems(t.ed), "");
  LineRecord* first = restore_deleted_group(t.ed, t.ed.doc.first_line);
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->text, "L1");

  // A store whose newest entries do not carry the current generation gives nothing back.
  delete_line_range(t.ed, 0, 1, false);
  t.ed.store.deletion_generation = 7;
  const auto now = dump_document(t.ed);
  EXPECT_EQ(restore_deleted_group(t.ed, t.ed.doc.first_line), nullptr);
  EXPECT_EQ(dump_document(t.ed), now);
  EXPECT_EQ(t.ed.doc.deleted_count, 1);
  (void)before;
}

TEST(DeletedLines, ClearFreesEveryEntry) {
  DocumentEditor t(100);
  build_document(t.ed, numbered_lines(10));
  const unsigned long free = store_free_bytes(t.ed);
  delete_line_range(t.ed, 0, 5, false);
  copy_line_to_deleted(t.ed, t.ed.doc.first_line);
  clear_deleted(t.ed);
  EXPECT_EQ(t.ed.doc.deleted_count, 0);
  EXPECT_EQ(t.ed.store.deleted_lines, nullptr);
  // The five lines taken from the document are freed with the store, which gives 5 * 52 = 260
  // bytes more than at the start. The copy took a slot of its own and gave it back, so it adds
  // nothing.
  EXPECT_EQ(store_free_bytes(t.ed), free + 5ul * (16 + 36));
}

TEST(DeletedLines, RewidthCutsTheTextsAndKeepsTheOrder) {
  DocumentEditor t;
  build_document(t.ed, {"ABCDEFGHIJKLMNOP", "AB", "ABCDEFGHIJ  KL"});
  delete_line_range(t.ed, 0, 3, false);
  // The remaining end line is freed without being recorded, so after the change of width no line
  // is left to hold a block at 32 cells.
  delete_lines_from(t.ed, t.ed.doc.first_line);
  t.ed.settings.cells_per_line = 10;
  compute_capacity(t.ed);
  EXPECT_TRUE(rewidth_deleted(t.ed));
  EXPECT_EQ(dump_deleted(t.ed), (Lines{"ABCDEFGHIJ", "AB", "ABCDEFGHIJ"}));
  for (int i = 0; i < t.ed.store.block_count; ++i) EXPECT_NE(t.ed.store.blocks[i].role, 32) << i;
  build_document(t.ed, {});
  LineRecord* first = restore_deleted_group(t.ed, t.ed.doc.first_line);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(dump_document(t.ed), (Lines{"ABCDEFGHIJ", "AB", "ABCDEFGHIJ", " "}));
}

TEST(DeletedLines, RewidthThatCannotCompleteLeavesNoEntryOfTheOldWidth) {
  DocumentEditor t(4);
  build_document(t.ed, numbered_lines(150));
  delete_line_range(t.ed, 0, 3, false);
  release_spare_blocks(t.ed);  // no block is left for a new width
  t.ed.settings.cells_per_line = 40;
  compute_capacity(t.ed);
  EXPECT_FALSE(rewidth_deleted(t.ed));
  EXPECT_EQ(t.ed.doc.deleted_count, 0);
  EXPECT_EQ(t.ed.store.deleted_lines, nullptr);
  // The document itself is not converted here: 151 lines less 3 deleted leave 148 in the 32-cell
  // blocks. A higher sum would mean that a dropped entry kept its slot.
  long used = 0;
  for (int i = 0; i < t.ed.store.block_count; ++i) {
    if (t.ed.store.blocks[i].role == 32) used += t.ed.store.blocks[i].used;
  }
  EXPECT_EQ(used, t.ed.doc.line_count);  // only the document's lines hold 32-cell slots
}

TEST(Splice, LoadedLinesGoBeforeThePageInWholePages) {
  struct Case {
    // Page 3 holds just the end line, at index 44, and page 9 does not exist, so both put the
    // chain before the end line.
    long page;
    size_t first_index;  // where the chain starts in the joined document
  } cases[] = {{1, 0}, {2, 22}, {3, 44}, {9, 44}};
  for (const auto& c : cases) {
    DocumentEditor t;
    build_document(t.ed, numbered_lines(44));  // two pages and the end line
    // The first document is parked by copying its state, and the loaded one is built in a fresh
    // state. parked_lines stands in for the parked count, which is no longer in ed.doc.
    DocumentState parked = t.ed.doc;
    t.ed.doc = DocumentState{};
    t.ed.doc.line_capacity = parked.line_capacity;
    t.ed.store.parked_lines = parked.line_count;
    build_document(t.ed, {"X1", "X2", "X3"});
    ASSERT_TRUE(splice_before_page(t.ed, parked, c.page)) << c.page;
    // The count is read before the parked state overwrites ed.doc, then added to it: 3 texts and
    // 19 blanks make 22, and 45 + 22 = 67.
    const long spliced = t.ed.doc.line_count;
    EXPECT_EQ(spliced, 22);
    t.ed.doc = parked;
    t.ed.doc.line_count += spliced;
    t.ed.store.parked_lines = 0;
    const auto lines = dump_document(t.ed);
    ASSERT_EQ(lines.size(), 67u) << c.page;
    EXPECT_EQ(lines[c.first_index], "X1") << c.page;
    EXPECT_EQ(lines[c.first_index + 2], "X3") << c.page;
    EXPECT_EQ(lines[c.first_index + 3], " ") << c.page;
    EXPECT_EQ(lines.back(), " ");
    t.ed.doc.current_line = t.ed.doc.top_line = t.ed.doc.first_line;
    t.ed.doc.current_line_no = 1;
    EXPECT_EQ(document_problems(t.ed), "") << c.page;
  }
}

TEST(Splice, ASpliceThatStopsFreesTheLoadedLines) {
  DocumentEditor t(4);  // room for 226 lines
  build_document(t.ed, numbered_lines(210));
  const unsigned long free = store_free_bytes(t.ed);
  DocumentState parked = t.ed.doc;
  const auto before = dump_document(t.ed);
  t.ed.doc = DocumentState{};
  t.ed.doc.line_capacity = parked.line_capacity;
  t.ed.store.parked_lines = parked.line_count;
  build_document(t.ed, {"X1", "X2", "X3"});
  t.keyboard.bios_key(0x1C, 0x0D, 1000);  // the overflow report's key
  // The 211 parked and 4 loaded lines take 215 of 226 places. A chain of 22 lines would need 233,
  // so the splice cannot be completed and the parked document must stay as it was.
  EXPECT_FALSE(splice_before_page(t.ed, parked, 2));
  EXPECT_EQ(t.ed.doc.line_count, 0);
  EXPECT_EQ(t.ed.doc.first_line, nullptr);
  EXPECT_EQ(store_free_bytes(t.ed), free);
  t.ed.doc = parked;
  EXPECT_EQ(dump_document(t.ed), before);
}

}  // namespace
}  // namespace tevo
