#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "commands/handlers.h"
#include "editor/deleted_lines.h"
#include "editor/line_list.h"
#include "editor/page_operations.h"
#include "editor/page_store.h"
#include "platform/cp932.h"
#include "support/document_builder.h"
#include "support/message_capture.h"
#include "support/screen_dump.h"
#include "ui/messages.h"

namespace tevo {
namespace {

using test::build_document;
using test::document_problems;
using test::DocumentEditor;
using test::dump_document;
using Lines = std::vector<std::string>;

// n lines: page-number lines "P<page>" (every `per_page` lines from line 1), others "L<n>".
Lines paged_lines(int n, int per_page = 22) {
  Lines out;
  for (int i = 1; i <= n; ++i) {
    out.push_back((i - 1) % per_page == 0 ? "P" + std::to_string((i - 1) / per_page + 1)
                                          : "L" + std::to_string(i));
  }
  return out;
}

void put_cursor(Editor& ed, long line, int row = 5) {
  ed.doc.current_line = line_at(ed, line);
  ed.doc.current_line_no = line;
  ed.doc.cursor_row = row;
  ed.doc.top_line = ed.doc.current_line;
  for (int i = 1; i < row; ++i) ed.doc.top_line = ed.doc.top_line->prev;
}

std::string screen_row(const test::TestEditor& t, int row) {
  std::string s;
  for (int c = 0; c < 80; ++c) s.push_back(static_cast<char>(t.screen.at(row, c).byte));
  return s;
}

// Each byte typed on its own at the console, a little after the previous one.
void answer(test::TestEditor& t, std::string_view keys) {
  for (char k : keys) t.keyboard.console_text(std::string(1, k), 5);
}

TEST(PageLines, PageNumberLinesKeepTheirPlaces) {
  struct Case {
    const char* what;
    long line;
    void (*command)(Editor&);
    long at_23_was, at_24_was;  // original line numbers now at lines 23 and 24
  } cases[] = {
      {"line inserted on page 1", 5, InsertLine, 23, 22},
      {"line duplicated at the page end", 22, DuplicateLine, 23, 22},
      {"line deleted on page 1", 5, DeleteLine, 23, 25},
  };
  for (const auto& c : cases) {
    DocumentEditor t;
    build_document(t.ed, paged_lines(60));
    const Lines before = dump_document(t.ed);
    put_cursor(t.ed, c.line);
    c.command(t.ed);
    const Lines after = dump_document(t.ed);
    EXPECT_EQ(after[22], before[static_cast<size_t>(c.at_23_was - 1)]) << c.what;
    EXPECT_EQ(after[23], before[static_cast<size_t>(c.at_24_was - 1)]) << c.what;
    EXPECT_EQ(after[44], "P3") << c.what;
    EXPECT_EQ(document_problems(t.ed), "") << c.what;
  }
}

TEST(PageLines, CursorDownStepsOverAPageNumberLineAndDeletingOneIsRefused) {
  DocumentEditor t;
  build_document(t.ed, paged_lines(60));
  put_cursor(t.ed, 22);
  CursorDown(t.ed);
  EXPECT_EQ(t.ed.doc.current_line_no, 24);
  EXPECT_EQ(t.ed.doc.cursor_row, 7);
  CursorUp(t.ed);  // upwards the cursor may stand on it
  EXPECT_EQ(t.ed.doc.current_line_no, 23);

  const Lines before = dump_document(t.ed);
  DeleteLine(t.ed);
  EXPECT_EQ(dump_document(t.ed), before);
  EXPECT_NE(screen_row(t, message_row(t.ed)).find(sj("頁行は削除できません")), std::string::npos);
  EXPECT_FALSE(t.ed.loop.guide_refresh);
}

// The page commands say what came of them and ask before they change whole pages: each case
// with its spoken forms (in order), its plain forms and the start of the message line.
TEST(PageLines, ThePageCommandsSayWhatHappenedAndAskFirst) {
  struct Case {
    const char* what;
    void (*setup)(Editor&);
    void (*command)(Editor&);
    std::string_view keys;
    std::vector<std::string> spoken, plain;
    std::string display_start;  // UTF-8
    int beeps;
  } cases[] = {
      {"nothing to recall",
       [](Editor& ed) { put_cursor(ed, 5); },
       LineMemoryRecall,
       "",
       {sj("ﾌｯｶﾂ ﾃﾞｷﾏｾﾝ")},
       {sj("ﾌｯｶﾂ ﾃﾞｷﾏｾﾝ")},
       "",
       0},
      {"recall onto a page-number line",
       [](Editor& ed) {
         copy_line_to_deleted(ed, line_at(ed, 5));
         put_cursor(ed, 23);
       },
       LineMemoryRecall,
       "",
       {sj("ﾍﾟｰｼﾞ'ｷﾞｮｰ ﾃﾞ ﾖﾋﾞﾀﾞｼﾜ ﾃﾞｷﾏｾ*ﾝ")},
       {sj("ﾍﾟｰｼﾞｷﾞｮｳ ﾃﾞ ﾖﾋﾞﾀﾞｼ ﾃﾞｷﾏｾﾝ")},
       "頁行での呼び出しはできません",
       0},
      {"lines recalled",
       [](Editor& ed) {
         copy_line_to_deleted(ed, line_at(ed, 5));
         put_cursor(ed, 5);
       },
       LineMemoryRecall,
       "",
       {sj("ﾌｯｶﾂ")},
       {},
       "",
       0},
      {"pages recalled after the question",
       [](Editor& ed) {
         ed.doc.range_first_page = ed.doc.range_last_page = 2;
         delete_pages(ed);
         put_cursor(ed, 1, 1);
       },
       LineMemoryRecall,
       "y",
       {sj("1 ﾍﾟｰｼﾞﾉ ﾏｴﾆ ﾖﾋﾞﾀﾞｼﾏｽ"), sj("ﾌｯｶﾂ")},
       {sj("1 ﾍﾟｰｼﾞﾉ ﾏｴﾆ ﾖﾋﾞﾀﾞｼﾏｽ")},
       "頁呼び出し: 1 頁の前に呼び出します [Y/N]",
       0},
      {"page numbers off a page-number line",
       [](Editor& ed) { put_cursor(ed, 5); },
       PageNumbersAdd,
       "",
       {sj("ﾍﾟｰｼﾞｷﾞｮ'ｰﾃﾞ ﾉ*ﾐ ﾕｰｺｰﾃﾞ*ｽ")},
       {sj("ﾍﾟｰｼﾞ ｷﾞｮｰﾃﾞ ﾉﾐ ﾕｰｺｰ")},
       "頁行でのみ有効です",
       3},
      {"page numbers after the question",
       [](Editor& ed) {
         std::strcpy(ed.doc.first_line->text, "#A");
         put_cursor(ed, 1, 1);
       },
       PageNumbersAdd,
       "y",
       {sj("1ﾍﾟ'ｰｼﾞ~ 1'ﾏｽ ｶﾗ ﾍﾟｰｼﾞ 1'ｦ ﾂｹﾏ*ｽ YN")},
       {},
       "自動頁番号付 [1]頁の[1]マス目から 頁番号[1]を付けます",
       0},
  };
  for (const auto& c : cases) {
    DocumentEditor t;
    t.ed.settings.beep_on_messages = 0;
    build_document(t.ed, paged_lines(60));
    c.setup(t.ed);
    test::MessageCapture capture(t.ed);
    answer(t, c.keys);
    t.ed.loop.guide_refresh = true;
    c.command(t.ed);
    EXPECT_EQ(capture.spoken, c.spoken) << c.what;
    EXPECT_EQ(capture.plain, c.plain) << c.what;
    const std::string line = test::screen_row(t.screen, message_row(t.ed));
    EXPECT_EQ(line.substr(0, c.display_start.size()), c.display_start) << c.what << ": " << line;
    EXPECT_EQ(t.speaker.beeps(), c.beeps) << c.what;
    EXPECT_EQ(t.keyboard.pending_steps(), 0u) << c.what;
    EXPECT_EQ(document_problems(t.ed), "") << c.what;
  }
}

// With 21 text lines and the end line, one line more puts the end line at page 2's
// page-number line, so an insertion needs that end line too: without room for all it needs,
// it changes nothing.
TEST(PageLines, AnInsertionThatNeedsTheEndLineTooIsMadeWholeOrNotAtAll) {
  struct Case {
    const char* what;
    long line;
    int column;
    void (*command)(Editor&);
    long needed;  // new lines
  } cases[] = {
      {"InsertLine", 5, 1, InsertLine, 2},   {"DuplicateLine", 5, 1, DuplicateLine, 2},
      {"SplitLine", 5, 3, SplitLine, 2},     {"NewLine on the end line", 22, 1, NewLine, 2},
      {"recall", 5, 1, LineMemoryRecall, 1},  // the recalled line is in the store already
  };
  Lines lines = {"P1"};
  for (int i = 2; i <= 21; ++i) lines.push_back(" L" + std::to_string(i));  // no reflow
  for (const auto& c : cases) {
    for (long spare : {c.needed - 1, c.needed}) {
      DocumentEditor t;
      build_document(t.ed, lines);
      put_cursor(t.ed, c.line);
      t.ed.doc.cursor_column = c.column;
      if (c.command == LineMemoryRecall) copy_line_to_deleted(t.ed, t.ed.doc.current_line);
      t.ed.doc.line_capacity = lines_in_store(t.ed) + spare;
      t.keyboard.bios_key(0x1C, 0x0D, 1000);  // answers the overflow report
      const Lines before = dump_document(t.ed);
      c.command(t.ed);
      EXPECT_EQ(document_problems(t.ed) + test::view_problems(t.ed), "") << c.what << spare;
      if (spare < c.needed) {
        EXPECT_EQ(dump_document(t.ed), before) << c.what;
        EXPECT_TRUE(t.ed.doc.store_overflowed) << c.what;
        EXPECT_EQ(t.speaker.beeps(), 3) << c.what;
      } else {
        EXPECT_EQ(t.ed.doc.line_count, 24) << c.what;
        EXPECT_FALSE(t.ed.doc.store_overflowed) << c.what;
      }
    }
  }
}

TEST(PageOperations, DeletedPagesComeBackBeforeThePageInTheirOrder) {
  DocumentEditor t;
  build_document(t.ed, paged_lines(89));  // four pages, page 5's page-number line, the end line
  const Lines before = dump_document(t.ed);
  put_cursor(t.ed, 30);  // on page 2
  answer(t, "\r3\ry");   // pages 2 to 3
  DeletePages(t.ed);
  Lines after = dump_document(t.ed);
  ASSERT_EQ(after.size(), 46u);
  EXPECT_EQ(after[22], "P4");
  EXPECT_EQ(t.ed.doc.deleted_count, 44);

  put_cursor(t.ed, 30);  // page 2 again, now the old page 4
  answer(t, "y");
  LineMemoryRecall(t.ed);
  EXPECT_EQ(dump_document(t.ed), before);
  EXPECT_EQ(t.ed.doc.deleted_count, 0);
  EXPECT_EQ(document_problems(t.ed), "");
}

// Pages deleted to the end would leave the end line at a page-number line's place: it becomes
// the next page's empty page-number line, with a new end line after it. Recalled, the pages
// come back whole before it.
TEST(PageOperations, PagesDeletedToTheEndLeaveAPageNumberLineBeforeTheEndLine) {
  DocumentEditor t;
  build_document(t.ed, paged_lines(50));  // pages 1..3, the third not full
  const Lines before = dump_document(t.ed);
  put_cursor(t.ed, 30);
  answer(t, "\r\ry");  // page 2 to the last page
  DeletePages(t.ed);
  Lines expected(before.begin(), before.begin() + 22);
  expected.insert(expected.end(), {" ", " "});
  EXPECT_EQ(dump_document(t.ed), expected);
  EXPECT_EQ(document_problems(t.ed) + test::view_problems(t.ed), "");

  put_cursor(t.ed, 24, 2);
  answer(t, "y");
  LineMemoryRecall(t.ed);
  expected.assign(before.begin(), before.begin() + 50);  // 28 lines padded to two pages
  expected.resize(68, " ");
  EXPECT_EQ(dump_document(t.ed), expected);
  EXPECT_EQ(document_problems(t.ed) + test::view_problems(t.ed), "");

  // Without room for the new end line nothing is deleted.
  build_document(t.ed, paged_lines(50));
  put_cursor(t.ed, 30);
  t.ed.doc.line_capacity = lines_in_store(t.ed);
  answer(t, "\r\ry");
  t.keyboard.bios_key(0x1C, 0x0D, 1000);  // answers the overflow report
  DeletePages(t.ed);
  EXPECT_EQ(dump_document(t.ed), before);
  EXPECT_EQ(t.ed.doc.deleted_count, 0);
}

TEST(PageOperations, RecallOfSingleLinesAndItsRefusals) {
  DocumentEditor t;
  build_document(t.ed, paged_lines(30));
  put_cursor(t.ed, 5);
  LineMemoryRecall(t.ed);  // nothing stored
  EXPECT_FALSE(t.ed.loop.guide_refresh);
  EXPECT_EQ(t.ed.doc.current_line_no, 5);

  DeleteLine(t.ed);
  put_cursor(t.ed, 23);  // a page-number line
  LineMemoryRecall(t.ed);
  EXPECT_NE(screen_row(t, message_row(t.ed)).find(sj("頁行での呼び出しはできません")),
            std::string::npos);
  EXPECT_EQ(t.ed.doc.deleted_count, 1);

  put_cursor(t.ed, 10);
  LineMemoryRecall(t.ed);
  const Lines after = dump_document(t.ed);
  EXPECT_EQ(after[9], "L5");
  EXPECT_EQ(after[22], "P2");
  EXPECT_STREQ(t.ed.doc.current_line->text, "L5");
  EXPECT_EQ(document_problems(t.ed), "");
}

TEST(PageOperations, PageNumbersRunOnFromTheNumberFound) {
  DocumentEditor t;
  Lines lines = paged_lines(230);  // pages 1..11
  lines[44] = "  #C";              // page 3's page-number line
  build_document(t.ed, lines);
  put_cursor(t.ed, 45);
  t.ed.doc.cursor_column = 1;
  answer(t, "y");
  PageNumbersAdd(t.ed);
  const Lines after = dump_document(t.ed);
  EXPECT_EQ(after[0], "P1");  // pages before are left
  EXPECT_EQ(after[44], "  #C");
  EXPECT_EQ(after[66], "P #D");  // the cells before the number stay
  EXPECT_EQ(after[88], "P #E");
  EXPECT_EQ(after[198], "P #AJ");  // page 10
  EXPECT_EQ(document_problems(t.ed), "");

  answer(t, "y");
  t.ed.doc.cursor_column = 3;
  PageNumbersDelete(t.ed);
  const Lines cut = dump_document(t.ed);
  EXPECT_EQ(cut[44], " ");  // stored without the blanks before the cut
  EXPECT_EQ(cut[198], "P");
  EXPECT_EQ(document_problems(t.ed), "");
}

TEST(PageOperations, PageNumbersOnlyOnAPageNumberLineAndWithANumber) {
  DocumentEditor t;
  build_document(t.ed, paged_lines(30));
  put_cursor(t.ed, 5);
  PageNumbersAdd(t.ed);
  EXPECT_NE(screen_row(t, message_row(t.ed)).find(sj("頁行でのみ有効です")), std::string::npos);
  put_cursor(t.ed, 23);
  PageNumbersAdd(t.ed);
  EXPECT_NE(screen_row(t, message_row(t.ed)).find(sj("自動頁番号付する数値が見つかりません")),
            std::string::npos);
  EXPECT_EQ(t.speaker.beeps(), 6);
}

TEST(PageOperations, ANumberOfAnyLengthIsReadWithoutOverflow) {
  struct Case {
    const char* text;
    int from;
    long number;
    int column;
  } cases[] = {
      {"#C", 0, 3, 0},
      {"AB #AJ", 0, 10, 3},
      {"#B X #C", 6, 3, 5},
      {"#B X", 4, 2, 0},
      {"AB", 0, -1, -1},
      {"#", 0, 0, 0},
      {"#AAAAAAAAAAAAAAAAAAAAAAAAAAAAA", 0, 11111111, 0},
  };
  for (const auto& c : cases) {
    int column = 0;
    EXPECT_EQ(read_page_number(c.text, c.from, column), c.number) << c.text;
    EXPECT_EQ(column, c.column) << c.text;
  }
}

TEST(PageOperations, ConvertingLinesPerPageMovesThePageNumberLines) {
  struct Case {
    int lines, from, to;
    std::vector<size_t> page_lines;  // indexes of the new empty page-number lines
    size_t size;
  } cases[] = {
      {66, 22, 20, {20, 40, 60}, 66 - 2 + 3 + 1},
      {100, 22, 25, {25, 50, 75}, 100 - 4 + 3 + 1},
      {44, 22, 20, {20, 40}, 44 - 1 + 2 + 1},  // the end line at a page line's place stays
  };
  for (const auto& c : cases) {
    DocumentEditor t;
    t.ed.settings.lines_per_page = c.from;
    build_document(t.ed, paged_lines(c.lines, c.from));
    EXPECT_EQ(convert_lines_per_page(t.ed, c.to), Conversion::complete);
    const Lines after = dump_document(t.ed);
    EXPECT_EQ(after.size(), c.size) << c.to;
    EXPECT_EQ(after[0], "P1");
    for (size_t i : c.page_lines) EXPECT_EQ(after[i], " ") << c.to << " " << i;
    EXPECT_EQ(after[1], "L2");
    EXPECT_TRUE(t.ed.doc.lines_converted);
    EXPECT_EQ(t.ed.doc.current_line_no, 1);
    EXPECT_EQ(document_problems(t.ed), "");
  }
}

TEST(PageOperations, AConversionWithoutRoomForItsPageNumberLinesChangesNothing) {
  DocumentEditor t;
  build_document(t.ed, paged_lines(66));  // 22 to 20 lines: three new page lines, two gone
  t.ed.doc.line_capacity = t.ed.doc.line_count;
  t.keyboard.bios_key(0x1C, 0x0D, 1000);  // the message of the conversion that fits
  const Lines before = dump_document(t.ed);
  EXPECT_EQ(convert_lines_per_page(t.ed, 20), Conversion::no_room);
  EXPECT_EQ(dump_document(t.ed), before);
  EXPECT_EQ(t.ed.settings.lines_per_page, 22);
  EXPECT_FALSE(t.ed.doc.lines_converted);
  t.ed.doc.line_capacity += 1;  // room for exactly the one line more
  EXPECT_EQ(convert_lines_per_page(t.ed, 20), Conversion::complete);
  EXPECT_EQ(t.ed.doc.line_count, 67 + 1);
}

TEST(PageOperations, ConvertingWithoutPageNumberLinesKeepsEveryLine) {
  DocumentEditor t;
  t.ed.settings.page_lines_on = 0;
  build_document(t.ed, paged_lines(50));
  const Lines before = dump_document(t.ed);
  EXPECT_EQ(convert_lines_per_page(t.ed, 20), Conversion::complete);
  EXPECT_EQ(dump_document(t.ed), before);
  EXPECT_EQ(t.ed.settings.lines_per_page, 20);
}

}  // namespace
}  // namespace tevo
