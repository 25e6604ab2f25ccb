#include <gtest/gtest.h>

#include "editor/go_to_line.h"
#include "support/document_builder.h"

namespace tevo {
namespace {

using test::build_document;
using test::document_problems;
using test::DocumentEditor;

long number_of(const Editor& ed, const LineRecord* wanted) {
  long n = 1;
  for (const LineRecord* line = ed.doc.first_line; line != wanted; line = line->next) ++n;
  return n;
}

TEST(GoToLine, PlacesTheCursorAndTheTopLine) {
  struct Case {
    long n;
    int row_before;
    long line, top;
    int row, column;
  } cases[] = {
      {50, 10, 50, 41, 10, 7},    // keeps its row
      {3, 10, 3, 1, 3, 7},        // the row falls to the line number
      {0, 5, 1, 1, 1, 7},         // below 1: line 1
      {100, 22, 100, 79, 22, 7},  // the last text line
      // At or past the line count: the page's last line (the end line here), column 1.
      {101, 5, 101, 89, 13, 1},
      {500, 5, 101, 89, 13, 1},
  };
  for (const auto& c : cases) {
    DocumentEditor t;
    build_document(t.ed, test::numbered_lines(100));  // 101 lines with the end line
    t.ed.doc.cursor_row = c.row_before;
    t.ed.doc.cursor_column = 7;
    go_to_line(t.ed, c.n);
    EXPECT_EQ(t.ed.doc.current_line_no, c.line) << c.n;
    EXPECT_EQ(number_of(t.ed, t.ed.doc.top_line), c.top) << c.n;
    EXPECT_EQ(t.ed.doc.cursor_row, c.row) << c.n;
    EXPECT_EQ(t.ed.doc.cursor_column, c.column) << c.n;
    EXPECT_EQ(document_problems(t.ed), "") << c.n;
  }
}

TEST(GoToPageStart, TheFirstLineOfThePageOnRowOne) {
  struct Case {
    long page, line;
  } cases[] = {{1, 1}, {3, 45}, {5, 89}, {99, 100}};  // never the end line
  for (const auto& c : cases) {
    DocumentEditor t;
    build_document(t.ed, test::numbered_lines(100));
    t.ed.doc.cursor_row = 9;
    go_to_page_start(t.ed, c.page);
    EXPECT_EQ(t.ed.doc.current_line_no, c.line) << c.page;
    EXPECT_EQ(t.ed.doc.top_line, t.ed.doc.current_line);
    EXPECT_EQ(t.ed.doc.cursor_row, 1);
  }
}

}  // namespace
}  // namespace tevo
