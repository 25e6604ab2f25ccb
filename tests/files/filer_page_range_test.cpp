/*
 * Runs edit_page_range on scripted keys and checks the step it answers, the page numbers it leaves
 * in its two reference arguments, and the beeps given for refused entries. The keys are queued
 * before the call, because the edit reads them while it runs; screen and speaker are read
 * afterwards. Each case gets a fresh TestEditor, so beeps and unread keys do not carry over.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/page_range_dialog.h"
#include "platform/cp932.h"
#include "support/test_editor.h"

namespace tevo {
namespace {

using test::TestEditor;

void type(TestEditor& t, std::string_view keys) {
  for (char k : keys) t.keyboard.console_text(std::string(1, k), 5);
}

// Gathers the bytes of columns from up to, but not including, to before converting them: a
// Japanese character fills two cells, and neither byte can be converted alone.
std::string message_text(const TestEditor& t, int from, int to) {
  std::string s;
  for (int c = from; c < to; ++c) s.push_back(static_cast<char>(t.screen.at(23, c).byte));
  return cp932_to_utf8_lossy(s);
}

TEST(EditPageRange, LeavesTheFieldsInTheNextState) {
  using S = PageRangeStep;
  // The page numbers are checked after an abandoned edit too: "-5", RETURN, ESC leaves first at 0,
  // not at its old value 1. In these cases one refused entry costs three beeps.
  struct Case {
    PageRangeStep state;
    int first, last;
    std::string keys;
    PageRangeStep next;
    int got_first, got_last, error_beeps;
  } cases[] = {
      {S::first_page, 1, 999, "\r\r", S::confirmed, 1, 999, 0},
      {S::first_page, 1, 1,
       "2\x1f"
       "3\r",
       S::confirmed, 2, 3, 0},                              // Down also moves on
      {S::first_page, 1, 999, "\x1e", S::name, 1, 999, 0},  // Up goes back to the name
      {S::first_page, 1, 999, "\x1b", S::abandoned, 1, 999, 0},
      {S::last_page, 5, 999, "\x1e\x1b", S::abandoned, 5, 999, 0},
      {S::last_page, 5, 1, "3\r7\r", S::confirmed, 5, 7, 3},         // an end before the start
      {S::first_page, 1, 999, "0\r4\r\r", S::confirmed, 4, 999, 3},  // there is no page 0
      {S::first_page, 1, 999, "\x07\x07\x07\r2\r\r", S::confirmed, 2, 999, 3},  // blank is 0
      {S::first_page, 2, 1, "\r0\r6\r", S::confirmed, 2, 6, 3},
      {S::first_page, 1, 999, "-5\r\x1b", S::abandoned, 0, 999, 3},
      {S::confirmed, 1, 2, "", S::confirmed, 1, 2, 0},  // nothing to edit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    TestEditor t;
    type(t, c.keys);
    int first = c.first, last = c.last;
    EXPECT_EQ(edit_page_range(t.ed, c.state, first, last), c.next);
    EXPECT_EQ(first, c.got_first);
    EXPECT_EQ(last, c.got_last);
    EXPECT_EQ(t.speaker.beeps(), c.error_beeps);
    // A key left over would mean that the edit ended earlier than the case expects.
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(EditPageRange, ShowsBothPagesBesideTheName) {
  TestEditor t;
  type(t, "\x1b");
  int first = 12, last = 999;
  edit_page_range(t.ed, PageRangeStep::first_page, first, last);
  EXPECT_EQ(message_text(t, 44, 78), "[ 12]から[999]頁 [↑]戻る[ESC]中止");
}

}  // namespace
}  // namespace tevo
