/*
 * Sets editor settings and document fields, calls a drawing function, then reads characters and
 * attributes back from the text screen. ScreenTest owns the editor and its screen; StatusTest adds
 * the document fields that the status line prints. With 22 text rows the status is row 0, text
 * rows 1 to 22, the guide row 23 and the labels row 24; fewer text rows move the last two up.
 * Expected text comes in two encodings: row_bytes and row_text are compared as cp932 bytes, where
 * one byte is one column, while screen_row and screen_cells are compared with UTF-8 literals.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "editor/page_store.h"
#include "platform/cp932.h"
#include "support/document_builder.h"
#include "support/screen_dump.h"
#include "support/test_editor.h"
#include "ui/cursor.h"
#include "ui/guide.h"
#include "ui/keyboard_input.h"
#include "ui/labels.h"
#include "ui/row_text.h"
#include "ui/screen.h"
#include "ui/status_line.h"

namespace tevo {
namespace {

// Reads the full width, trailing blanks included, so an offset into the result is a screen column
// and a cleared row equals 80 spaces.
std::string row_bytes(const platform::TextScreen& screen, int row) {
  std::string out;
  for (int c = 0; c < platform::kScreenColumns; ++c)
    out.push_back(static_cast<char>(screen.at(row, c).byte));
  return out;
}

// The screen form of cells as glyphs: EBh, cell + 7Fh each.
std::string glyphs(std::string_view cells) {
  // Two bytes come out per cell, so n cells cover 2n columns. 'A' (41h) becomes EBh C0h and a
  // blank (20h) becomes EBh 9Fh.
  std::string out;
  for (char c : cells) {
    out.push_back('\xEB');
    out.push_back(static_cast<char>(c + 0x7F));
  }
  return out;
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Both end marks are two bytes, the width of one braille glyph. The filled one stands on marked
// page lines, the open one on the other text lines.
const std::string kOpenMark = "\x81\x9E";  // ◇
const std::string kPageMark = "\x81\x9F";  // ◆
// Attribute bytes as they are read back from the screen. Underlining is a further bit ORed onto
// them, as CursorRowUnderline expects.
constexpr uint8_t kGreen = 0x81, kCyan = 0xA1, kWhite = 0xE1, kReverseCyan = 0xA5;

class ScreenTest : public ::testing::Test {
 protected:
  // A document of these lines (and the end line) in the page store, for lines of `cells`.
  void lines(const std::vector<std::string>& texts, int cells = 32) {
    // The width goes in first, so that the capacity is computed for it before the document is
    // built.
    ed.settings.cells_per_line = cells;
    compute_capacity(ed);
    test::build_document(ed, texts);
  }
  // Counts from 1, so line(1) is the first line and line(3) follows two links. The walk does not
  // test for null: n must not exceed the number of lines, the end line included.
  LineRecord* line(int n) {
    LineRecord* l = ed.doc.first_line;
    while (--n > 0) l = l->next;
    return l;
  }

  // Must stay the first member: members are initialised in declaration order, and the two
  // references below bind to parts of it.
  test::DocumentEditor te;
  Editor& ed = te.ed;
  platform::TextScreen& screen = te.screen;
};

// 40 glyphs of two columns take all 80, which leaves no room for a number or an end mark. The
// second check reads the same row as UTF-8 braille.
TEST_F(ScreenTest, FortyCellLinesFillTheRowWithoutMarker) {
  lines({std::string(40, 'A')}, 40);
  redraw_text(ed);
  EXPECT_EQ(row_bytes(screen, 1), glyphs(std::string(40, 'A')));  // no numbers, no marker
  EXPECT_EQ(test::screen_row(screen, 1), repeat("⠁", 40));
}

// With two-column cells the left-to-right column is 6 + 2 * (cell - 1), so cell 3 is at 10; view 6
// uses one column a cell and gives 8. Mirrored, cell 1 is at 72 and later cells move left.
TEST_F(ScreenTest, CursorColumnFollowsViewOrientationAndWidth) {
  struct Case {
    int view, reversed, cells, column, screen_column;
  } cases[] = {
      {0, 1, 32, 1, 6},                      // after "%4d: "
      {0, 1, 32, 3, 10},  {6, 1, 32, 3, 8},  // one column a cell
      {0, 0, 32, 1, 72},                     // mirror: cell 1 is the rightmost, before " :%-4d"
      {0, 1, 37, 3, 4},                      // no line numbers
      {0, 1, 40, 41, 78},                    // past the last cell: on the last cell
      {0, 0, 40, 41, 0},  {6, 1, 40, 41, 39},
      {0, 1, 41, 41, 40},  // wide lines are drawn in view 7 and keep their marker
  };
  for (const auto& c : cases) {
    ed.settings.kana_view = c.view;
    ed.settings.reversed_view = c.reversed;
    ed.settings.cells_per_line = c.cells;
    // Only the row, the column and the settings are set; no document is built for these cases.
    ed.doc.cursor_row = 3;
    ed.doc.cursor_column = c.column;
    place_cursor(ed);
    EXPECT_EQ(screen.cursor_column, c.screen_column) << c.view << " " << c.cells << " " << c.column;
    EXPECT_EQ(screen.cursor_row, 3);
  }
  // This pair of settings moves the cursor off its text row, though cursor_row in the document is
  // still 3.
  ed.settings.grade2_mode = 2;
  ed.settings.kana_view = 3;
  place_cursor(ed);
  EXPECT_EQ(screen.cursor_row, ed.settings.text_rows + 1);  // on the guide line
}

TEST_F(ScreenTest, WideLinesShowKatakanaSignsAndNoGuide) {
  lines({"AB#AB"}, 41);
  redraw_text(ed);
  EXPECT_EQ(test::screen_row(screen, 1), "ｱｲ#12" + std::string(36, ' ') + "◆");
  // Old text is planted on the guide row so that the test can tell clearing the row from leaving
  // it alone.
  screen.put(23, 0, "old", kWhite);
  show_guide(ed);
  EXPECT_EQ(row_bytes(screen, 23), std::string(80, ' '));
}

// 36 is the widest line that fits with a number: 6 columns + 36 * 2 + 2 for the mark = 80. At 37
// the number is dropped and the cells start at column 0.
TEST_F(ScreenTest, LineNumbersNeedLinesOf36CellsOrFewer) {
  lines({"A"}, 36);
  redraw_text(ed);
  EXPECT_EQ(row_bytes(screen, 1).substr(0, 8), "   1: " + glyphs("A"));
  EXPECT_EQ(screen.at(1, 0).attribute, kWhite);
  ed.settings.cells_per_line = 37;
  redraw_text(ed);
  EXPECT_EQ(row_bytes(screen, 1).substr(0, 2), glyphs("A"));
}

TEST_F(ScreenTest, PageLinesAndTheMiddleOf36LinePagesAreMarked) {
  lines({"A"});
  struct Case {
    int lines_per_page, page_lines_on;
    long current_line_no;
    int row;
    bool marked;
  } cases[] = {
      {36, 1, 1, 19, true},                          // line 19
      {36, 1, 1, 18, false}, {36, 1, 37, 19, true},  // line 55: line 19 of page 2
      {36, 1, 1, 1, true},                           // the page-number line
      {22, 1, 1, 19, false}, {22, 1, 5, 19, true},   // line 23
      {36, 0, 1, 19, false},
  };
  for (const auto& c : cases) {
    ed.settings.lines_per_page = c.lines_per_page;
    ed.settings.page_lines_on = c.page_lines_on;
    ed.doc.current_line_no = c.current_line_no;
    ed.doc.cursor_row = 1;
    draw_row(ed, "A", c.row, false);
    const std::string row = row_bytes(screen, c.row);
    // Column 70 is 6 for the number plus 32 cells of two columns. A marked line changes both the
    // end mark and the colour of its cells.
    EXPECT_EQ(row.substr(70, 2), c.marked ? kPageMark : kOpenMark) << c.current_line_no << c.row;
    EXPECT_EQ(screen.at(c.row, 6).attribute, c.marked ? kCyan : kGreen);
  }
}

// From the left the row holds 8 blanks, the mark at column 8, cells 32 down to 1 from column 10 to
// 73, then the number. Without numbers everything moves 6 columns right: the mark to 14 and cell 1
// to 78.
TEST_F(ScreenTest, MirrorOrientationRunsRightToLeftWithNumbersOnTheRight) {
  ed.settings.reversed_view = 0;
  lines({"AB"});
  redraw_text(ed);
  EXPECT_EQ(test::screen_row(screen, 1), "        ◆" + repeat("⠀", 30) + "⠃⠁ :1");
  EXPECT_EQ(screen.at(1, 75).attribute, kWhite);
  ed.settings.line_numbers = 0;
  redraw_text(ed);
  EXPECT_EQ(row_bytes(screen, 1).substr(14, 2), kPageMark);
  EXPECT_EQ(row_bytes(screen, 1).substr(76), glyphs("BA"));
}

// Calls row_text directly, so no number is included. Blanks inside the text and blanks after its
// end are treated separately: cell_grid 1 keeps the glyph for the inner one but fills the tail
// with full-width spaces. In view 7 the # turns A to J into digits, so AJ reads 10, until K ends
// the number and the later A is a letter again.
TEST_F(ScreenTest, RowTextByView) {
  struct Case {
    int view, cell_grid, no_underline;
    std::string cells, expected;
  } cases[] = {
      {0, 2, 1, "A B", glyphs("A B") + repeat(glyphs(" "), 29) + kOpenMark},
      {0, 0, 0, "A B", glyphs("A") + sj("　") + glyphs("B") + repeat(sj("＿"), 29) + kOpenMark},
      {0, 1, 1, "A B", glyphs("A B") + repeat(sj("　"), 29) + kOpenMark},
      {6, 2, 1, "AB", "AB" + std::string(30, ' ') + kOpenMark},
      {6, 2, 0, "AB", "AB" + std::string(30, '\xA5') + kOpenMark},
      {7, 2, 0, "#AJK A", "#10\xC5 \xB1" + std::string(26, '_') + kOpenMark},
      {7, 2, 1, "\x7F", " " + std::string(31, ' ') + kOpenMark},  // a damaged byte is a blank
  };
  for (const auto& c : cases) {
    ed.settings.cell_grid = c.cell_grid;
    ed.settings.no_underline = c.no_underline;
    EXPECT_EQ(row_text(ed, c.cells, c.view, 32, true, kMarkTextLine), c.expected)
        << c.view << " " << c.cells;
  }
}

// Underlining is added to the row's own colours and reaches the line number too. Row 2, without
// the cursor, keeps its plain attribute.
TEST_F(ScreenTest, CursorRowUnderline) {
  lines({"A", "B"});
  ed.settings.cursor_row_underline = 1;
  redraw_text(ed);
  EXPECT_EQ(screen.at(1, 6).attribute, kCyan | platform::attr::underline);  // page line, cursor
  EXPECT_EQ(screen.at(1, 0).attribute, kWhite | platform::attr::underline);
  EXPECT_EQ(screen.at(2, 6).attribute, kGreen);
}

TEST_F(ScreenTest, RedrawGivesWayToTypeAheadAndClearsRowsPastTheEnd) {
  lines({"A", "B"});
  for (int r = 1; r <= 5; ++r) screen.put(r, 0, "old", kWhite);
  // A key left waiting makes redraw_text give up before row 1 and note in redraw_pending that the
  // drawing is still owed.
  te.keyboard.bios_key(0x1F, 'a');
  redraw_text(ed);
  EXPECT_TRUE(ed.loop.redraw_pending);
  EXPECT_EQ(row_bytes(screen, 1).substr(0, 3), "old");

  ed.loop.redraw_pending = false;
  // With redraw_may_stop off the drawing runs to the end although the key has not been read.
  ed.loop.redraw_may_stop = false;
  redraw_text(ed);
  EXPECT_FALSE(ed.loop.redraw_pending);
  EXPECT_EQ(row_bytes(screen, 2).substr(6, 2), glyphs("B"));
  // A and B are on rows 1 and 2 and the end line on row 3, so row 4 is the first one past the
  // document and must lose its old text.
  EXPECT_EQ(row_bytes(screen, 4), std::string(80, ' '));  // after the end line
  EXPECT_EQ(row_bytes(screen, 5), std::string(80, ' '));
}

// display_enabled is checked by the whole redraw and by the single-row calls alike: the old text
// survives all three.
TEST_F(ScreenTest, NothingIsDrawnWhileTheDisplayIsHeldBack) {
  lines({"A"});
  screen.put(1, 0, "old", kWhite);
  ed.screen.display_enabled = false;
  redraw_text(ed);
  clear_row(ed, 1);
  draw_row(ed, "A", 1, true);
  EXPECT_EQ(row_bytes(screen, 1).substr(0, 3), "old");
  ed.screen.display_enabled = true;
  draw_row(ed, "A", ed.settings.text_rows + 1, false);  // the guide row is not a text row
  EXPECT_EQ(row_bytes(screen, ed.settings.text_rows + 1), std::string(80, ' '));
}

// Row 2 receives current_line itself and row 3 the line after it. Rows above the starting row are
// not touched, so row 1 stays blank.
TEST_F(ScreenTest, RedrawFromStartsWithTheCurrentLine) {
  lines({"A", "B", "C"});
  ed.doc.current_line = line(2);
  ed.doc.current_line_no = 2;
  ed.doc.cursor_row = 2;
  redraw_from(ed, 2);
  EXPECT_EQ(row_bytes(screen, 2).substr(6, 2), glyphs("B"));
  EXPECT_EQ(row_bytes(screen, 3).substr(6, 2), glyphs("C"));
  EXPECT_EQ(row_bytes(screen, 1), std::string(80, ' '));
}

TEST_F(ScreenTest, KanaViewsShowTheBackTranslation) {
  lines({"#AB"});
  ed.settings.kana_view = 2;
  redraw_text(ed);
  const std::string row = test::screen_row(screen, 1);
  // The length counts UTF-8 bytes: 6 for the number, 3 for the braille sign and 3 for each of the
  // two full-width digits.
  EXPECT_EQ(row.substr(0, 6 + 3 + 6), "   1: ⠼１２");
  EXPECT_EQ(test::screen_cells(screen, 1, 70, 2), "◆");
  ed.settings.cells_per_line = 40;  // no marker: the translator is told so for the call
  redraw_text(ed);
  // Columns 78 and 79 belong to cell 40 here, so a blank cell and not a mark is expected.
  EXPECT_EQ(test::screen_cells(screen, 1, 78, 2), "⠀");
  EXPECT_FALSE(ed.translate.no_end_marker);  // and its own setting is left as it was

  ed.settings.cells_per_line = 32;
  ed.settings.kana_view = 0;  // under braille the guide shows the kana
  show_guide(ed);
  EXPECT_EQ(test::screen_row(screen, 23).substr(0, 6 + 3 + 6), "      ⠼１２");
}

TEST_F(ScreenTest, FirstDrawStepsOverThePageLineToTheStartLine) {
  lines(test::numbered_lines(30));
  ed.settings.text_rows = 17;
  first_draw(ed, true);
  EXPECT_EQ(screen.rows, 20);
  EXPECT_EQ(ed.doc.current_line_no, 2);
  EXPECT_EQ(ed.doc.cursor_row, 2);
  EXPECT_EQ(ed.doc.cursor_column, 1);
  EXPECT_EQ(test::screen_row(screen, 1).substr(0, 6), "   1: ");
  EXPECT_EQ(test::screen_cells(screen, 19, 4, 6), " 保管 ");
}

TEST_F(ScreenTest, FirstDrawUsesTheMarkedProfilePositionOnce) {
  lines(test::numbered_lines(30));
  ed.settings.start_line = 10;
  ed.settings.profile_row = 5;
  ed.settings.profile_column = 99;
  ed.shell.profile_position_pending = true;
  first_draw(ed, true);
  EXPECT_EQ(ed.doc.current_line_no, 10);
  EXPECT_EQ(ed.doc.cursor_row, 5);
  EXPECT_EQ(ed.doc.cursor_column, 32);  // at most the line width
  EXPECT_FALSE(ed.shell.profile_position_pending);
  EXPECT_EQ(ed.doc.top_line, line(6));

  first_draw(ed, false);  // later drawings go to line 2
  EXPECT_EQ(ed.doc.current_line_no, 2);
  EXPECT_EQ(ed.doc.cursor_column, 1);
}

// ---- status line ----

class StatusTest : public ScreenTest {
 protected:
  // Fills in the counts without building a document, so tests of this fixture must not rely on
  // real lines behind line_count.
  void SetUp() override {
    ed.doc.current_line_no = 2;
    ed.doc.cursor_column = 1;
    ed.doc.line_capacity = 7797;
    ed.doc.line_count = 2;
    ed.doc.document_name = "BOOK.TVO";
  }
};

// Fixed fields lead to the file name at column 56. With page lines on the free space is given in
// pages, marked P; with them off it is in lines, 7797 - 2 lines used - 7 deleted = 7788.
TEST_F(StatusTest, FieldsAtTheirColumns) {
  const std::string expected =
      " "
      "  1P"
      " "
      "   2:1 "
      " "
      "Tf"
      " " +
      sj("挿入") + " " + "Sp2 BkOn  WlOn  (354P/  0)   " + "  1  BOOK.TVO";
  show_status(ed);
  EXPECT_EQ(row_bytes(screen, 0), expected + std::string(80 - expected.size(), ' '));
  // The last column carries the attribute too, so the row is coloured beyond the end of the text.
  EXPECT_EQ(screen.at(0, 79).attribute, kReverseCyan);

  auto& s = ed.settings;
  s.text_input = 1;
  s.text_input_level = 3;
  s.insert_mode = 0;
  s.make_backup = 0;
  s.confirm_overwrite = 1;
  s.check_u = 1;
  s.grade2_mode = 1;
  s.kana_view = 5;
  s.keep_profile = 1;
  s.page_lines_on = 0;
  ed.doc.deleted_count = 7;
  const std::string text = status_text(ed);
  EXPECT_EQ(text.substr(14, 2), "R3");
  EXPECT_EQ(text.substr(17, 4), sj("上書"));
  EXPECT_EQ(text.substr(22, 29), "Sp2 BkOf# WlOn \xB3(7788/  7)2Ep");
  // This setting replaces the insert or overwrite word, whatever insert_mode holds.
  s.ink_only_view = 1;
  EXPECT_EQ(status_text(ed).substr(17, 4), sj("不可"));
}

// The letter stands at column 54, two before the name. Read-only takes precedence, so a modified
// read-only document still shows R.
TEST_F(StatusTest, StateLetterOfTheDocument) {
  struct Case {
    int read_only;
    bool modified;
    char letter;
  } cases[] = {{1, false, 'R'}, {0, true, '*'}, {1, true, 'R'}, {0, false, ' '}};
  for (const auto& c : cases) {
    ed.settings.read_only = c.read_only;
    ed.doc.document_modified = c.modified;
    EXPECT_EQ(status_text(ed)[54], c.letter) << c.read_only << c.modified;
  }
}

// From column 56, 24 columns remain. One letter and 11 two-byte characters take 23, and the last
// column is padded rather than filled with half a character.
TEST_F(StatusTest, FileNameEndsByColumn80WithoutSplittingACharacter) {
  const std::string kanji = sj("点");
  struct Case {
    std::string name, shown;
  } cases[] = {
      {"A" + repeat(kanji, 12), "A" + repeat(kanji, 11) + " "},  // the 12th would cross 80
      {repeat(kanji, 13), repeat(kanji, 12)},                    // ends exactly at 80
  };
  for (const auto& c : cases) {
    ed.doc.document_name = c.name;
    EXPECT_EQ(status_text(ed).substr(56), c.shown);
  }
}

// Whole directories are dropped from the left until the ellipsis and the rest fit in 24 columns.
// "…/history/BOOK.TVO" takes 19, and "/books" would make it 25. A name that fits only without the
// "…/" prefix is shown bare, and one longer than 24 is cut at its end.
TEST_F(StatusTest, ALongPathKeepsTheBooksNameWhole) {
  // 24 columns are left for the name from column 57.
  struct Case {
    std::string name, shown;
  } cases[] = {
      {"A:/books/NEW.TVO", "A:/books/NEW.TVO"},
      {"A:/home/user/books/history/BOOK.TVO", sj("…") + "/history/BOOK.TVO"},
      {sj("A:/home/user/本/表紙/点字の本.TVO"), sj("…/本/表紙/点字の本.TVO")},
      // the trail byte of 表 is 5Ch, a backslash on its own
      {sj("A:/あいうえおかきくけこさ表/BOOK.TVO"), sj("…/BOOK.TVO")},
      {"A:\\DOS\\STYLE\\DIRECTORIES\\BOOK.TVO", sj("…") + "\\DIRECTORIES\\BOOK.TVO"},
      {"A:/d/ABCDEFGHIJKLMNOPQR.TVO", "ABCDEFGHIJKLMNOPQR.TVO"},            // no room for "…/"
      {"A:/d/ABCDEFGHIJKLMNOPQRSTUVWXYZ.TVO", "ABCDEFGHIJKLMNOPQRSTUVWX"},  // its beginning
      {sj("A:/d/") + repeat(sj("点"), 13), repeat(sj("点"), 12)},
  };
  for (const auto& c : cases) {
    ed.doc.document_name = c.name;
    show_status(ed);
    EXPECT_EQ(row_bytes(screen, 0).substr(56), c.shown + std::string(24 - c.shown.size(), ' '))
        << c.name;
  }
}

// 21000 - 2 = 20998 needs five digits, one more than the field normally holds, so everything after
// it moves right. The name starts at column 57 and is cut to 23 letters to end at column 80.
TEST_F(StatusTest, WideFreeCountPushesTheFileFieldRight) {
  ed.settings.page_lines_on = 0;
  ed.doc.line_capacity = 21000;
  ed.doc.document_name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::string text = status_text(ed);
  EXPECT_EQ(text.substr(22, 30), "Sp2 BkOn  WlOn  (20998/  0)   ");
  EXPECT_EQ(text.substr(52), "  1  ABCDEFGHIJKLMNOPQRSTUVW");
}

// The ruler lines up with the cells: tab_stops counts from 1, so entry 3 marks cell 3 at column
// 10. A plus stands at cell 5, and the tens digits at cells 10 and 30 are at columns 24 and 64.
TEST_F(StatusTest, TabRulerReplacesTheStatus) {
  ed.screen.tab_ruler_shown = true;
  ed.settings.tab_stops[3] = 1;
  show_status(ed);
  std::string row = row_bytes(screen, 0);
  EXPECT_EQ(row.substr(0, 6), std::string(6, ' '));
  EXPECT_EQ(row.substr(6, 10), sj("・・▼・＋"));
  EXPECT_EQ(row.substr(24, 2), sj("１"));
  EXPECT_EQ(row.substr(64, 4), sj("３・"));
  ed.settings.kana_view = 6;
  show_status(ed);
  row = row_bytes(screen, 0);
  // The literal is split before the 1 because a hex escape takes in every hex digit that follows
  // it; joined, "\xA51" would be a single escape.
  EXPECT_EQ(row.substr(6, 10),
            "\xA5\xA5v\xA5+\xA5\xA5\xA5\xA5"
            "1");
  ed.settings.kana_view = 0;
  ed.settings.reversed_view = 0;
  show_status(ed);
  EXPECT_EQ(row_bytes(screen, 0).substr(68, 6), sj("▼・・"));  // cells 3, 2, 1
}

// ---- labels ----

TEST_F(ScreenTest, LabelsAtTheirColumns) {
  show_labels(ed, 0);
  const std::string row = row_bytes(screen, 24);
  const char* plain[] = {" 保管 ", "ｶﾅ<>点", "頁移動", "前画面", "次画面",
                         " 検索 ", " 削除 ", " 記憶 ", " 呼出 ", "６点式"};
  // Each label is exactly 6 columns, so shorter words are padded. The gaps between labels keep the
  // plain white attribute, checked below at column 3.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(row.substr(static_cast<size_t>(kLabelColumns[i]), 6), sj(plain[i])) << i;
    EXPECT_EQ(screen.at(24, kLabelColumns[i]).attribute, kReverseCyan);
  }
  EXPECT_EQ(screen.at(24, 3).attribute, kWhite);
  ed.settings.text_rows = 17;
  show_labels(ed, 0);
  EXPECT_EQ(row_bytes(screen, 19).substr(4, 6), sj(" 保管 "));
}

// The cases name a label set and an index within it. Labels are cut to 6 columns without splitting
// a character: after ABCDE only one column is left for 漢, so a blank takes its place.
TEST_F(ScreenTest, LabelsThatFollowTheSettings) {
  auto& s = ed.settings;
  struct Case {
    int set, index;
    void (*change)(Settings&);
    const char* shown;
  } cases[] = {
      {0, 3, [](Settings& x) { x.scroll_by_page = 1; }, " 前頁 "},
      {0, 4, [](Settings& x) { x.scroll_by_page = 1; }, " 次頁 "},
      {0, 9, [](Settings& x) { x.text_input = 1; }, " ﾛｰﾏｼﾞ"},
      {0, 9, [](Settings& x) { x.text_input = 1, x.text_input_romaji = 1; }, "英数ｶﾅ"},
      {2, 8, [](Settings& x) { x.serial_speed_code = 4; }, " 印刷 "},
      {2, 8, [](Settings& x) { x.serial_speed_code = 0; }, "      "},
      {2, 3, [](Settings& x) { x.external_programs[0].label = "ABC"; }, "ABC   "},
      {2, 4, [](Settings& x) { x.external_programs[1].label = "ABCDE漢"; }, "ABCDE "},
      {2, 4, [](Settings&) {}, "ＷＡＦ"},
      {3, 0, [](Settings&) {}, "      "},
      {4, 5, [](Settings&) {}, "２級点"},
  };
  for (const auto& c : cases) {
    // Settings are copied before the change and put back afterwards, so that one case does not
    // influence the next.
    Settings saved = s;
    c.change(s);
    // The literals are UTF-8 while label_text is compared in cp932, so the program labels are
    // converted before the call.
    for (auto& p : s.external_programs) p.label = sj(p.label);
    EXPECT_EQ(label_text(ed, c.set, c.index), sj(c.shown)) << c.set << " " << c.index;
    s = saved;
  }
}

// The same row is drawn again for each modifier without clearing. The blank set must therefore
// overwrite the labels before it, and modifier 0 must bring the plain ones back.
TEST_F(ScreenTest, LabelRowFollowsTheShiftKeys) {
  struct Case {
    uint8_t modifier;
    const char* first;
  } cases[] = {{0xFE, " 説明 "}, {0xFD, " 書出 "}, {0x08, "      "}, {0x00, " 保管 "}};
  for (const auto& c : cases) {
    draw_labels(ed, label_set_for_modifier(c.modifier));
    EXPECT_EQ(row_bytes(screen, 24).substr(4, 6), sj(c.first));
  }
}

TEST_F(ScreenTest, KeyReaderShowsTheShiftLabelsWhileShiftIsHeld) {
  show_labels(ed, 0);
  // The keys are queued before the read, with f1 between the press and release of shift. The row
  // must still show the shift set once ReadKeyCode has returned.
  te.keyboard.press(platform::scan::shift, 5)
      .tap(platform::scan::f1, 20)
      .release(platform::scan::shift, 50);
  ReadKeyCode(ed);
  EXPECT_EQ(test::screen_cells(screen, 24, 4, 6), " 説明 ");
}

// Nothing calls show_labels after the toggle, so the toggle has to refresh the row itself. Column
// 25 is the label with index 3.
TEST_F(ScreenTest, ScrollUnitRenamesTheLabelsOnTheRow) {
  show_labels(ed, 0);
  toggle_scroll_unit(ed, true);
  EXPECT_EQ(ed.settings.scroll_by_page, 1);
  EXPECT_EQ(row_bytes(screen, 24).substr(25, 6), sj(" 前頁 "));
}

// ---- the rest of the screen ----

TEST_F(ScreenTest, SaveAndRestoreTheRows) {
  lines({"A"});
  redraw_text(ed);
  show_labels(ed, 0);
  SavedScreen saved;
  save_screen(ed, saved, false);
  const std::string text_row = row_bytes(screen, 1), label_row = row_bytes(screen, 24);
  screen.clear();
  restore_screen(ed, saved);
  EXPECT_EQ(row_bytes(screen, 1), text_row);
  EXPECT_EQ(row_bytes(screen, 24), std::string(80, ' '));  // the label row is not put back
  // With the flag true the saved range ends at row 23, the guide row, one short of the labels.
  save_screen(ed, saved, true);
  EXPECT_EQ(saved.last, 23);
}

// The height is the text rows plus the status row: 22 + 1 = 23, or 17 + 1 = 18. Drawing again
// while the guide is on takes up the new height.
TEST_F(ScreenTest, GraphicGuideCoversStatusAndTextRows) {
  graphic_guide_draw(ed, true);
  EXPECT_TRUE(screen.graphic_guide);
  EXPECT_EQ(screen.graphic_guide_rows, 23);
  ed.settings.text_rows = 17;
  graphic_guide_draw(ed, true);
  EXPECT_EQ(screen.graphic_guide_rows, 18);
  graphic_guide_draw(ed, false);
  EXPECT_FALSE(screen.graphic_guide);
  // An unchanged generation shows that switching off a guide that is already off does not touch
  // the screen.
  const auto generation = screen.generation;
  graphic_guide_draw(ed, false);  // already off: nothing
  EXPECT_EQ(screen.generation, generation);
}

// The guide reads current_line, not the cursor row, so moving that pointer alone changes what it
// shows. Its text starts at column 6, in line with the numbered text rows.
TEST_F(ScreenTest, GuideShowsTheCurrentLineInTheOtherForm) {
  lines({"AB", ""});
  ed.settings.kana_view = 2;  // under kana the guide shows the braille
  show_guide(ed);
  EXPECT_EQ(row_bytes(screen, 23).substr(0, 8), std::string(6, ' ') + glyphs("A"));
  EXPECT_EQ(screen.at(23, 6).attribute, kWhite);  // slot 2
  ed.doc.current_line = line(2);                  // an empty line clears the row
  show_guide(ed);
  EXPECT_EQ(row_bytes(screen, 23), std::string(80, ' '));
}

// The setting starts at 1, so the first toggle turns underlines on with two beeps and the second
// turns them off with one, 3 in total. Column 8 is cell 2, the first blank after the A.
TEST_F(ScreenTest, NoUnderlineToggleRedrawsAndBeepsByTheNewState) {
  lines({"A"});
  ed.settings.cell_grid = 0;
  ed.settings.beep_on_messages = 1;
  toggle_no_underline(ed);
  EXPECT_EQ(ed.settings.no_underline, 0);
  EXPECT_EQ(te.speaker.beeps(), 2);
  EXPECT_EQ(row_bytes(screen, 1).substr(8, 2), sj("＿"));
  toggle_no_underline(ed);
  EXPECT_EQ(te.speaker.beeps(), 3);
  EXPECT_EQ(row_bytes(screen, 1).substr(8, 2), sj("　"));
}

TEST_F(ScreenTest, CursorShapeAndVisibility) {
  set_cursor_shape(ed, true);
  EXPECT_EQ(screen.cursor_shape, platform::CursorShape::short_);
  // show_cursor passes the blink setting on to the screen even when it hides the cursor.
  ed.settings.cursor_blink = 0;
  show_cursor(ed, false);
  EXPECT_FALSE(screen.cursor_visible);
  EXPECT_FALSE(screen.cursor_blink);
  show_cursor(ed, true);
  EXPECT_TRUE(screen.cursor_visible);
}

}  // namespace
}  // namespace tevo
