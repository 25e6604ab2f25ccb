/*
 * Tests how put_cell stores one typed cell at the cursor, and what it does when the cursor is
 * already past the 32nd column. It answers true when the cell went into the line and false when it
 * did not, and the cursor tells the rest: one column further, on the next line, or unmoved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/typed_cell.h"
#include "support/document_builder.h"

namespace tevo {
namespace {

using test::build_document;
using test::DocumentEditor;
using test::dump_document;

const std::string kFull = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF";  // 32 cells

TEST(PutCell, StoresAtTheCursorInInsertOrOverwriteMode) {
  struct Case {
    std::string text;
    int column;
    int insert;
    BrailleCell cell;
    std::string stored;
    int column_after;
  } cases[] = {
      {"", 5, 1, 'A', "    A", 6},                     // padded up to the cursor
      {"    A", 5, 0, ' ', " ", 6},                    // the cell overwritten by a blank leaves " "
      {"ABC", 4, 1, 'D', "ABCD", 5},                   // appended
      {"ABC", 2, 1, 'X', "AXBC", 3},                   // inserted
      {"ABC", 2, 0, 'X', "AXC", 3},                    // overwritten
      {"ABC", 3, 0, ' ', "AB", 4},                     // a blank at the end is not kept
      {kFull, 3, 1, 'X', "ABX" + kFull.substr(2), 4},  // 33 cells until the wrap takes one
      {kFull, 33, 1, 'X', kFull + "X", 34},            // past the width on a text line
  };
  for (const auto& c : cases) {
    DocumentEditor t;
    t.ed.settings.page_lines_on = 0;
    build_document(t.ed, {c.text, "NEXT"});
    t.ed.settings.insert_mode = c.insert;
    t.ed.doc.cursor_column = c.column;
    EXPECT_TRUE(put_cell(t.ed, c.cell)) << c.text << " @" << c.column;
    EXPECT_EQ(std::string(t.ed.doc.first_line->text), c.stored) << c.text << " @" << c.column;
    EXPECT_EQ(t.ed.doc.cursor_column, c.column_after) << c.text << " @" << c.column;
  }
}

TEST(PutCell, BeyondTheLastColumnABlankOrAPageLineMovesToTheNextLine) {
  struct Case {
    int page_lines_on;
    // A blank moves on from either kind of line. X does so only from a page-number line; on a text
    // line it is stored in column 33, as the last case of the test above shows.
    BrailleCell cell;
  } cases[] = {{0, ' '}, {1, ' '}, {1, 'X'}};
  for (const auto& c : cases) {
    DocumentEditor t;
    t.ed.settings.page_lines_on = c.page_lines_on;
    build_document(t.ed, {kFull, "NEXT"});  // line 1 is a page-number line
    t.ed.doc.cursor_column = 33;
    EXPECT_FALSE(put_cell(t.ed, c.cell));
    // The cell that caused the move is dropped: neither line has gained anything.
    EXPECT_EQ(dump_document(t.ed), (std::vector<std::string>{kFull, "NEXT", " "}));
    EXPECT_EQ(t.ed.doc.current_line_no, 2) << c.page_lines_on << c.cell;
    EXPECT_EQ(t.ed.doc.cursor_column, 1);
    EXPECT_EQ(t.ed.doc.cursor_row, 2);
  }
}

TEST(PutCell, InsertingIntoAFullPageLineCutsItAtTheWidth) {
  DocumentEditor t;
  build_document(t.ed, {kFull});
  t.ed.doc.cursor_column = 3;
  EXPECT_TRUE(put_cell(t.ed, 'X'));
  // ABX takes three cells and 29 of the 30 cells that follow B fill the line to 32, so the final F
  // is lost.
  EXPECT_EQ(std::string(t.ed.doc.first_line->text), "ABX" + kFull.substr(2, 29));
}

TEST(PutCell, ABlankBeyondTheWidthOnTheLastLineStaysThere) {
  DocumentEditor t;
  build_document(t.ed, {kFull}, false);
  t.ed.doc.cursor_column = 33;
  // False again, as for a move to the next line, so a caller cannot tell the two apart by the
  // result alone.
  EXPECT_FALSE(put_cell(t.ed, ' '));
  EXPECT_EQ(t.ed.doc.current_line_no, 1);
  EXPECT_EQ(t.ed.doc.cursor_column, 33);
}

}  // namespace
}  // namespace tevo
