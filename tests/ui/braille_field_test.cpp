/*
 * Exercises the one-line braille input field at two levels. Some tests set up the field state by
 * hand and pass single inputs to field_input, which returns 0 while the field stays open and an
 * end code when it closes. Others script key presses and run EditBrailleField or edit_search_field
 * from start to finish. Typed cells must change the field's string and leave the document alone,
 * so several tests also compare a dump of the document.
 */
#include "ui/braille_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_numbers.h"
#include "commands/text_unit_seam.h"
#include "editor/search.h"
#include "platform/keyboard.h"
#include "support/document_builder.h"
#include "support/screen_dump.h"
#include "translate/text_input.h"

namespace tevo {
namespace {

namespace sc = platform::scan;
constexpr uint8_t kF = 0x20, kD = 0x1F, kJ = 0x23;  // dots 1, 2 and 4 of the six keys

// The cast through uint8_t keeps a char above 0x7F from being sign-extended into the wider value.
InputResult cell(char c, int kind = 0) {
  return {true, static_cast<uint8_t>(c), kind};
}
InputResult command(int n) {
  return {false, static_cast<uint16_t>(n), 0};
}

// A field open on a string, as EditBrailleField holds it, with the cursor at `column`.
struct OpenField : test::DocumentEditor {
  // The editor keeps a pointer to this object's own text member, so an OpenField must stay where
  // it was built: a copy would still edit the first object's string. Columns count from 1, so a
  // string of n cells has its append place at column n + 1.
  OpenField(std::string cells, int column, int capacity = 30) : text(std::move(cells)) {
    test::build_document(ed, {"LINE"});
    ed.field.braille_field_active = true;
    ed.field.braille_field_text = &text;
    ed.field.braille_field_capacity = capacity;
    ed.doc.cursor_column = column;
  }
  std::string text;
};

TEST(BrailleField, TypedCellsByModeAndPlace) {
  struct Case {
    const char* what;
    std::string before;
    int column;
    bool insert;
    std::string after;
    int beeps;
  };
  // 30 cells match the default capacity of OpenField, so one more cell cannot fit. Even
  // overwriting is refused then: the string stays as it was and the speaker beeps.
  const std::string full(30, 'A');
  const std::vector<Case> cases = {
      {"insert in the middle", "AC", 2, true, "ABC", 0},
      {"overwrite in the middle", "AC", 2, false, "AB", 0},
      {"appended in insert mode", "AC", 3, true, "ACB", 0},
      {"appended in overwrite mode", "AC", 3, false, "ACB", 0},
      {"a full field refuses in insert mode", full, 1, true, full, 3},
      {"a full field refuses in overwrite mode", full, 1, false, full, 3},
  };
  for (const Case& c : cases) {
    // A new field for each case, so neither the text nor the count of beeps carries over. With
    // "AC" and column 2, insert mode gives "ABC" and overwrite mode replaces the C, giving "AB".
    // Column 3 is the append place, where both modes give "ACB".
    OpenField t(c.before, c.column);
    t.ed.settings.insert_mode = c.insert;
    EXPECT_EQ(field_input(t.ed, cell('B'), true), 0) << c.what;
    EXPECT_EQ(t.text, c.after) << c.what;
    EXPECT_EQ(t.speaker.beeps(), c.beeps) << c.what;
    EXPECT_EQ(test::dump_document(t.ed), (std::vector<std::string>{"LINE", " "})) << c.what;
  }
}

TEST(BrailleField, CommandsInTheField) {
  struct Case {
    const char* what;
    int command;
    bool leave_on_moves;
    int column;
    uint8_t end;
    std::string after;
    int column_after;
    int beeps;
  };
  // With "ABC", columns 1 to 3 are cells and 4 is the append place. Moving right from 4 or left
  // from 1 beeps and keeps the column, while the two deletes with nothing to remove stay silent.
  // leave_on_moves decides whether up, down and the page keys close the field. Return and ESC
  // close it even when that flag is false.
  const std::vector<Case> cases = {
      {"right", cmd::CursorRight, true, 1, 0, "ABC", 2, 0},
      {"right past the append place", cmd::CursorRight, true, 4, 0, "ABC", 4, 3},
      {"left from the first cell", cmd::CursorLeft, true, 1, 0, "ABC", 1, 3},
      {"delete under the cursor", cmd::DeleteChar, true, 2, 0, "AC", 2, 0},
      {"delete after the last cell", cmd::DeleteChar, true, 4, 0, "ABC", 4, 0},
      {"delete left", cmd::DeleteLeft, true, 3, 0, "AC", 2, 0},
      {"delete left on the first cell", cmd::DeleteLeft, true, 1, 0, "ABC", 1, 0},
      {"up ends", cmd::CursorUp, true, 2, field_end::up, "ABC", 2, 0},
      {"up stays", cmd::CursorUp, false, 2, 0, "ABC", 2, 0},
      {"down ends", cmd::CursorDown, true, 2, field_end::down, "ABC", 2, 0},
      {"roll up ends", cmd::ScreenForward, true, 2, field_end::roll_up, "ABC", 2, 0},
      {"roll down ends", cmd::ScreenBack, true, 2, field_end::roll_down, "ABC", 2, 0},
      {"page keys stay", cmd::ScreenForward, false, 2, 0, "ABC", 2, 0},
      {"return ends", cmd::NewLine, false, 2, field_end::enter, "ABC", 2, 0},
      {"ESC ends", cmd::FileMenu, false, 2, field_end::escape, "ABC", 2, 0},
      {"tab stays", cmd::TabForward, true, 2, 0, "ABC", 2, 0},
      {"another command does nothing", cmd::DeleteLine, true, 2, 0, "ABC", 2, 0},
  };
  for (const Case& c : cases) {
    OpenField t("ABC", c.column);
    // The return value is the end code itself, with 0 meaning that the field goes on.
    EXPECT_EQ(field_input(t.ed, command(c.command), c.leave_on_moves), c.end) << c.what;
    EXPECT_EQ(t.text, c.after) << c.what;
    EXPECT_EQ(t.ed.doc.cursor_column, c.column_after) << c.what;
    EXPECT_EQ(t.speaker.beeps(), c.beeps) << c.what;
    EXPECT_EQ(test::dump_document(t.ed), (std::vector<std::string>{"LINE", " "})) << c.what;
  }
}

TEST(BrailleField, TextInputUnitsGoIntoTheField) {
  OpenField t("", 1);
  t.ed.settings.text_input_level = 2;
  place_text_unit(t.ed, 'A', unit_class::digit);  // 1: the number sign comes first
  place_text_unit(t.ed, 'B', unit_class::digit);
  EXPECT_EQ(t.text, "#AB");
  // The number sign takes a cell of its own, so two digits move the cursor from column 1 to column
  // 4.
  EXPECT_EQ(t.ed.doc.cursor_column, 4);
  EXPECT_EQ(test::dump_document(t.ed), (std::vector<std::string>{"LINE", " "}));
}

TEST(BrailleField, TheEditorsStateComesBackAndTheInsertStateStaysWithTheFields) {
  test::DocumentEditor t;
  test::build_document(t.ed, {"LINE"});
  t.ed.doc.cursor_column = 3;
  t.ed.settings.insert_mode = true;
  std::string text = "AB";
  // INS switches the field to overwrite. F and D are dots 1 and 2, the cell B, which replaces the
  // A under the cursor, and Return closes the field.
  t.keyboard.tap(sc::ins, 10).chord({kF, kD}, 40).tap(sc::ret, 40);
  EXPECT_EQ(EditBrailleField(t.ed, text, 30, true), field_end::enter);
  EXPECT_EQ(text, "BB") << "overwrite mode after INS, the cursor on the first cell";
  // The INS above changed the field's own state. The editor's insert mode and cursor column must
  // come back as they were before the call.
  EXPECT_TRUE(t.ed.settings.insert_mode);
  EXPECT_EQ(t.ed.doc.cursor_column, 3);
  EXPECT_FALSE(t.ed.field.braille_field_active);
  EXPECT_FALSE(t.ed.field.field_insert);

  // No INS this time. J is dot 4, the cell '@', and it replaces the first B. An inserted cell
  // would have given "@BB". ESC closes the field but keeps the edit in the string.
  t.keyboard.chord({kJ}, 40).tap(sc::esc, 40);
  EXPECT_EQ(EditBrailleField(t.ed, text, 30, true), field_end::escape);
  EXPECT_EQ(text, "@B") << "the next field starts in overwrite mode too";
  EXPECT_TRUE(t.ed.settings.insert_mode);
}

TEST(BrailleField, TheCursorStepsOnTheScreenByView) {
  struct Case {
    const char* what;
    int view;
    bool reversed_view;
    int step;  // screen columns from the first cell to the second
  };
  const std::vector<Case> cases = {
      {"glyphs", 0, true, 2},
      {"glyphs seen from the back", 0, false, -2},
      {"braille ASCII", 6, true, 1},
  };
  for (const Case& c : cases) {
    OpenField t("ABC", 1);
    t.ed.settings.kana_view = c.view;
    t.ed.settings.reversed_view = c.reversed_view;
    t.ed.field.origin_column = 13;
    // Only the distance between two cursor positions is compared, so the expected steps do not
    // depend on the origin column.
    const int first = field_cursor_screen_column(t.ed);
    field_input(t.ed, command(cmd::CursorRight), true);
    EXPECT_EQ(field_cursor_screen_column(t.ed) - first, c.step) << c.what;
  }
}

TEST(BrailleField, AStringLongerThanTheRowIsCutWhereItIsShown) {
  // The capacity of 66 leaves room for one more cell, so the string is valid for the field and
  // only its display is put to the test.
  OpenField t(std::string(65, 'A'), 1, 66);
  t.ed.settings.kana_view = 6;
  t.ed.field.origin_column = 13;
  t.ed.field.origin_row = 24;
  draw_field(t.ed);
  // Field origins count from 1 while screen_row and substr count from 0, so row 24 is read as 23
  // and column 13 as offset 12.
  const std::string row = test::screen_row(t.screen, 23);
  EXPECT_EQ(row.substr(12, 10), std::string(10, 'A'));
  EXPECT_EQ(row.find('\n'), std::string::npos);
  EXPECT_EQ(test::screen_row(t.screen, 24).find('A'), std::string::npos) << "nothing runs over";
  // Cutting concerns the screen alone. The string keeps its 65 cells.
  EXPECT_EQ(t.text.size(), 65u);
}

// The search prompt's keys: the history on Up and Down, ESC putting the old string back.
TEST(SearchField, HistoryKeysAndEscape) {
  struct Case {
    const char* what;
    SearchField kind;
    std::vector<uint8_t> keys;
    std::string expected;
    uint8_t end;
  };
  // Up starts at the newest entry in the search prompt and one entry further back in the copy
  // prompt. Down from the start wraps to the oldest entry, the empty string.
  const std::vector<Case> cases = {
      {"first up in the search prompt", SearchField::search, {sc::up, sc::ret}, "C", 0x0D},
      {"first up in the copy prompt", SearchField::copy, {sc::up, sc::ret}, "B", 0x0D},
      {"up, up", SearchField::search, {sc::up, sc::up, sc::ret}, "B", 0x0D},
      {"down wraps to the oldest", SearchField::search, {sc::down, sc::ret}, "", 0x0D},
      {"ESC puts the string back", SearchField::search, {sc::up, sc::esc}, "OLD", 0x1B},
      {"return on an empty string", SearchField::search, {sc::ret}, "", 0x0D},
  };
  for (const Case& c : cases) {
    test::DocumentEditor t;
    test::build_document(t.ed, {"LINE"});
    add_to_search_history(t.ed, "A");
    add_to_search_history(t.ed, "B");
    add_to_search_history(t.ed, "C");  // history: C, B, A, the empty string
    // ESC has to bring this value back. Return without typing gives the empty string instead, so
    // the prompt does not start out with the old string in it.
    t.ed.search.search_string = "OLD";
    for (uint8_t k : c.keys) t.keyboard.tap(k, 40);
    EXPECT_EQ(edit_search_field(t.ed, c.kind), c.end) << c.what;
    EXPECT_EQ(t.ed.search.search_string, c.expected) << c.what;
    // Walking through the history and accepting an entry must not add to it: three added strings
    // and the empty one make four.
    EXPECT_EQ(t.ed.search.search_history_count, 4) << c.what;
  }
}

}  // namespace
}  // namespace tevo
