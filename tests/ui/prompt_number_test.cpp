/*
 * Tests the number field, the page range dialogue built around two such page fields, and the pause
 * that waits for a key. Keys are queued as single bytes before the call, and a test then checks
 * the result, the stored values and the message row. Both dialogues share one rule: the caller's
 * values change only when the input is accepted, so an abandoned one must leave them as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/cp932.h"
#include "support/test_editor.h"
#include "ui/ask_number.h"
#include "ui/confirm_page_range.h"
#include "ui/key_definitions.h"
#include "ui/messages.h"
#include "ui/page_range_texts.h"

namespace tevo {
namespace {

using test::TestEditor;

constexpr int kMessageRow = 23;  // from 0, with 22 text rows

std::string row_text(const TestEditor& t, int row, int from, int to) {
  std::string s;
  for (int c = from; c < to; ++c) s.push_back(static_cast<char>(t.screen.at(row, c).byte));
  return cp932_to_utf8_lossy(s);
}

// Each byte of `keys` is typed on its own, a little after the previous one.
void type(TestEditor& t, std::string_view keys) {
  for (char k : keys) t.keyboard.console_text(std::string(1, k), 5);
}

TEST(AskNumber, StoresOnlyAValueInRange) {
  struct Case {
    int value, width;
    std::string keys;
    // The result is 1 when a value was stored and 0 when the field was left with ESC; each refusal
    // costs three beeps. In the fourth case 500 is refused, the 4 overwrites the 5, and the two
    // 07h bytes take away the zeros, which leaves 4.
    int result, stored, error_beeps;
  } cases[] = {
      {12, 3, "\r", 1, 12, 0},
      {0, 3, "7\r", 1, 7, 0},
      {12, 3, "500\r\x1b", 0, 12, 3},        // out of range: refused, then abandoned
      {12, 3, "500\r4\x07\x07\r", 1, 4, 3},  // the text as left is edited again
      {12, 3, "x\x1b", 0, 12, 0},
      {0, 0, "5\r", 1, 5, 0},  // a field is at least one column wide
  };
  for (const auto& c : cases) {
    TestEditor t;
    int value = c.value;
    // The last two numbers are the limits, 1 and 100. The field holds a pointer to value, which
    // must outlive the call.
    NumberField field{1, 20, &value, c.width, sj("行数："), sj("ｷﾞｮｰｽｰ "), sj("ｷﾞｮｰｽｰ "), 1, 100};
    type(t, c.keys);
    // The row passed counts from 1, hence the + 1; the label is then read back from row 23 counted
    // from 0.
    EXPECT_EQ(ask_number(t.ed, field, kMessageRow + 1), c.result) << c.keys;
    EXPECT_EQ(value, c.stored) << c.keys;
    EXPECT_EQ(t.speaker.beeps(), c.error_beeps) << c.keys;
    EXPECT_EQ(row_text(t, kMessageRow, 0, 6), "行数：");
  }
}

struct PageRangeDocument : TestEditor {
  PageRangeDocument() {
    ed.settings.lines_per_page = 22;
    // With 22 lines a page, 111 lines fill five pages and put one line on page 6, the last. The
    // old range 7 to 8 lies outside the document, so a test can tell whether it was replaced.
    ed.doc.line_count = 111;
    ed.doc.current_line_no = 50;  // page 3
    ed.doc.range_first_page = 7;
    ed.doc.range_last_page = 8;
  }
};

TEST(ConfirmPageRange, ProposesTheCurrentPageToTheLast) {
  PageRangeDocument t;
  type(t, "\r\r");
  t.keyboard.console_text("y", 5);
  EXPECT_EQ(confirm_page_range(t.ed, PageRangeKind::page_deletion), 1);
  EXPECT_EQ(t.ed.doc.range_first_page, 3);
  EXPECT_EQ(t.ed.doc.range_last_page, 6);
  EXPECT_EQ(row_text(t, kMessageRow, 0, 30), "P.3 - P.6 の頁削除を行ないます");
}

TEST(ConfirmPageRange, EditsBothPagesAndAsksAgainAfterNo) {
  struct Case {
    PageRangeKind kind;
    // The keys answer the first page, the last page and the question in turn. In the second case 3
    // and 6 are accepted, n returns to the last page, and 5 replaces the 6.
    std::string keys;
    int result, first, last;
  } cases[] = {
      {PageRangeKind::page_deletion, "4\r\ry", 1, 4, 6},
      {PageRangeKind::page_deletion, "\r\rn5\ry", 1, 3, 5},  // No: back to the last page
      {PageRangeKind::page_deletion, "\r2\r4\ry", 1, 3, 4},  // last < first is refused
      {PageRangeKind::reading_aloud, "\x1b", 0, 7, 8},       // abandoned: nothing changes
      {PageRangeKind::serial_output, "\r\rq", 0, 7, 8},
      {PageRangeKind::edited_data, "\r\x1e\x1e\r\ry", 1, 3, 6},  // Up goes back a field
      {PageRangeKind::file_printing, "\r\ry", 1, 7, 8},  // the print job's range is proposed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    PageRangeDocument t;
    // Only the serial_output case runs with this setting on.
    t.ed.settings.notetaker_link = c.kind == PageRangeKind::serial_output;
    type(t, c.keys);
    EXPECT_EQ(confirm_page_range(t.ed, c.kind), c.result) << c.keys;
    EXPECT_EQ(t.ed.doc.range_first_page, c.first) << c.keys;
    EXPECT_EQ(t.ed.doc.range_last_page, c.last) << c.keys;
    EXPECT_EQ(t.keyboard.pending_steps(), 0u) << c.keys;
  }
}

TEST(ConfirmPageRange, ShowsTheFieldBesideTheTitle) {
  PageRangeDocument t;
  t.keyboard.console_text("\x1b", 5);
  confirm_page_range(t.ed, PageRangeKind::reading_aloud);
  EXPECT_EQ(row_text(t, kMessageRow, 0, 16), "音声範囲読み上げ");
  // The field takes 34 columns, 44 to 77, with both page numbers right-aligned in three.
  EXPECT_EQ(row_text(t, kMessageRow, 44, 78), "[  3]から[  6]頁 [↑]戻る[ESC]中止");
}

TEST(ConfirmPageRange, EveryTextConverts) {
  // The table is UTF-8 and the screen takes CP932, so a character without a CP932 code would make
  // a text unusable.
  for (const auto& texts : kPageRangeTexts) {
    for (auto text : {texts.spoken, texts.plain, texts.display, texts.verb})
      EXPECT_TRUE(utf8_to_cp932(text).has_value()) << text;
  }
}

TEST(PauseForKey, WaitsForAKeyTypedAfterTheText) {
  TestEditor t;
  t.keyboard.tap(0x1D).tap(0x1E, 50);  // A before the pause, S during it
  // The A is already typed when the pause begins and must not end it.
  t.clock.advance(10);
  EXPECT_EQ(pause_for_key(t.ed, "Hit Any Key"), 's');
  EXPECT_EQ(row_text(t, kMessageRow, 0, 11), "Hit Any Key");
}

}  // namespace
}  // namespace tevo
