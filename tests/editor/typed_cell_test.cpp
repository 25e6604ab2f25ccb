#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "editor/deleted_lines.h"
#include "editor/line_list.h"
#include "editor/typed_cell.h"
#include "support/document_builder.h"
#include "support/screen_dump.h"
#include "ui/messages.h"

namespace tevo {
namespace {

using test::build_document;
using test::document_problems;
using test::DocumentEditor;
using test::dump_document;
using Lines = std::vector<std::string>;

void type(Editor& ed, std::string_view cells) {
  for (char c : cells) typed_cell(ed, static_cast<BrailleCell>(c));
}

void put_cursor(Editor& ed, long line, int column) {
  ed.doc.current_line = line_at(ed, line);
  ed.doc.current_line_no = line;
  ed.doc.cursor_row = static_cast<int>(line);
  ed.doc.cursor_column = column;
}

TEST(TypedCell, TheDocumentAlwaysEndsWithAnEmptyLine) {
  DocumentEditor t;
  t.ed.settings.page_lines_on = 0;
  build_document(t.ed, {"AB"});
  put_cursor(t.ed, 2, 1);
  type(t.ed, "CD");
  EXPECT_EQ(dump_document(t.ed), (Lines{"AB", "CD", " "}));
  EXPECT_TRUE(t.ed.doc.document_modified);
  EXPECT_EQ(document_problems(t.ed), "");
}

TEST(TypedCell, TheEndLineNeverTakesAPageNumberLinesPlace) {
  DocumentEditor t;
  build_document(t.ed, test::numbered_lines(21));  // the end line is line 22
  put_cursor(t.ed, 22, 1);
  type(t.ed, "X");
  const auto lines = dump_document(t.ed);
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[21], "X");
  EXPECT_EQ(lines[22], " ");  // page 2's page-number line
  EXPECT_EQ(lines[23], " ");  // the end line
}

TEST(TypedCell, RefusedWhileTheStoreIsFullOrTheViewCannotBeEdited) {
  for (int ink_only : {0, 1}) {
    DocumentEditor t;
    build_document(t.ed, {"AB"});
    t.ed.doc.store_overflowed = !ink_only;
    t.ed.settings.ink_only_view = ink_only;
    type(t.ed, "X");
    EXPECT_EQ(dump_document(t.ed), (Lines{"AB", " "}));
    EXPECT_FALSE(t.ed.doc.document_modified);
  }
}

// A cell whose line creation fails is taken back: the document is as before, the report is
// given, and further cells are refused until a deletion.
TEST(TypedCell, ACellWhoseLineCannotBeCreatedIsTakenBack) {
  const std::string full(32, 'A');
  struct Case {
    const char* what;
    Lines lines;
    long line;
    int column;
    long spare;  // lines the store still takes
  } cases[] = {
      {"end line", {"AB"}, 2, 1, 0},
      {"page-line append", test::numbered_lines(21), 22, 1, 1},
      {"wrap", {"AB", full}, 2, 33, 0},
      // Both lines after the end line are made, then the wrap finds no room: all three go.
      {"wrap after the end lines", test::numbered_lines(21), 22, 33, 2},
  };
  for (const auto& c : cases) {
    DocumentEditor t;
    t.ed.settings.page_lines_on = 1;
    build_document(t.ed, c.lines);
    put_cursor(t.ed, c.line, c.column);
    t.ed.doc.line_capacity = t.ed.doc.line_count + c.spare;
    const auto before = dump_document(t.ed);
    t.keyboard.bios_key(0x1C, 0x0D, 1000);  // answers the overflow report
    type(t.ed, "X");
    EXPECT_EQ(dump_document(t.ed), before) << c.what;
    EXPECT_EQ(t.ed.doc.cursor_column, c.column) << c.what;
    EXPECT_EQ(t.ed.doc.current_line_no, c.line) << c.what;
    EXPECT_TRUE(t.ed.doc.store_overflowed) << c.what;
    EXPECT_FALSE(t.ed.doc.document_modified) << c.what;
    EXPECT_EQ(t.speaker.beeps(), 3) << c.what;
    EXPECT_EQ(document_problems(t.ed) + test::view_problems(t.ed), "") << c.what;

    type(t.ed, "Y");  // refused without a second report
    EXPECT_EQ(dump_document(t.ed), before) << c.what;
    delete_line(t.ed, t.ed.doc.first_line);
    EXPECT_FALSE(t.ed.doc.store_overflowed) << c.what;
  }
}

// While the mark is set each refused cell says how to go on; every way of making room (or
// deleting a line) lets typing go on.
TEST(TypedCell, AfterAnOverflowTheRefusalSaysWhatToDoAndRoomEndsIt) {
  struct Case {
    const char* what;
    void (*make_room)(Editor&);
  } cases[] = {
      {"a line deleted for good", [](Editor& ed) { delete_line(ed, ed.doc.first_line); }},
      {"a line deleted into the line memory (CTRL+Y)",
       [](Editor& ed) {
         begin_deleted_group(ed);
         move_line_to_deleted(ed, ed.doc.first_line, false);
       }},
      {"the line memory cleared", [](Editor& ed) { clear_deleted(ed); }},
  };
  for (const auto& c : cases) {
    DocumentEditor t;
    t.ed.settings.page_lines_on = 0;
    build_document(t.ed, {"AB", "CD"});
    begin_deleted_group(t.ed);
    copy_line_to_deleted(t.ed, t.ed.doc.first_line);  // the line memory holds a line
    put_cursor(t.ed, 1, 3);
    t.ed.doc.line_capacity = t.ed.doc.line_count + t.ed.doc.deleted_count;
    t.ed.doc.store_overflowed = true;
    type(t.ed, "X");
    EXPECT_EQ(dump_document(t.ed), (Lines{"AB", "CD", " "})) << c.what;
    const std::string row = test::screen_row(*t.ed.platform.screen, message_row(t.ed));
    EXPECT_NE(row.find("行を削除(CTRL+Y)するか行記憶を消す(SHIFT+f7)と入力できます"),
              std::string::npos)
        << c.what << ": " << row;
    EXPECT_EQ(t.speaker.beeps(), 3) << c.what;

    c.make_room(t.ed);
    EXPECT_FALSE(t.ed.doc.store_overflowed) << c.what;
    put_cursor(t.ed, 1, 1);
    type(t.ed, "X");
    EXPECT_EQ(t.ed.doc.first_line->text[0], 'X') << c.what;
  }
}

}  // namespace
}  // namespace tevo
