// The editing screen as a terminal shows it, typed at through tmux (no key releases there, so the
// hold-time matrix makes the chords).
#include <gtest/gtest.h>

#include "support/tmux_editor.h"

namespace tevo::test {
namespace {

bool blank(const std::string& row) {
  return row.find_first_not_of(' ') == std::string::npos;
}

TEST(EditorScreen, StatusTextRowsGuideAndLabelsInBothScreenModes) {
  struct Case {
    std::vector<std::string> args;
    size_t message_row, label_row;  // from 0; the text rows lie between row 0 and the message
  } cases[] = {{{}, 23, 24}, {{"/T"}, 18, 19}};
  for (const auto& c : cases) {
    TmuxEditor e(c.args);
    START_TMUX_EDITOR(e);
    const auto rows = e.rows();
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_NE(rows[0].find("1P"), std::string::npos) << rows[0];
    EXPECT_NE(rows[0].find("挿入"), std::string::npos) << rows[0];
    // The page-number line and the empty end line of a new document.
    EXPECT_EQ(rows[1].substr(0, 6), "   1: ");
    EXPECT_EQ(rows[2].substr(0, 6), "   2: ");
    for (size_t r = 3; r < c.message_row; ++r) EXPECT_TRUE(blank(rows[r])) << r << rows[r];
    // Said once at start, and kept there until the first key.
    EXPECT_EQ(rows[c.message_row],
              "キー入力: 保持時間 60ms（離鍵を送らない端末。正確な和音は kitty 等か evdev）");
    // Label set 0: nothing held.
    const std::string& labels = rows[c.label_row];
    EXPECT_EQ(labels.find_first_not_of(' '), labels.find("保管")) << labels;
    EXPECT_LT(labels.find("保管"), labels.find("ｶﾅ<>点")) << labels;
    EXPECT_EQ(labels.size() - labels.rfind("６点式"), std::string("６点式").size()) << labels;
    for (size_t r = c.label_row + 1; r < rows.size(); ++r) EXPECT_TRUE(blank(rows[r])) << r;
  }
}

TEST(EditorScreen, KeysTypedTogetherMakeOneCell) {
  TmuxEditor e;
  START_TMUX_EDITOR(e);
  e.session->send_text("fds");  // F, D, S: dots 1, 2, 3
  ASSERT_TRUE(e.wait_row(2, "⠇")) << e.session->capture();
  EXPECT_EQ(e.row(2).substr(0, 13), "   2: ⠇ ⠀");
  EXPECT_NE(e.row(0).find("2:2 "), std::string::npos) << e.row(0);
}

TEST(EditorScreen, F2ShowsTheKanaWithTheBrailleOnTheGuideLine) {
  TmuxEditor e;
  START_TMUX_EDITOR(e);
  e.session->send_text("j");  // dot 4
  ASSERT_TRUE(e.wait_row(0, "2:2 ")) << e.row(0);
  e.session->send_text("fl");  // dots 1 and 6
  ASSERT_TRUE(e.wait_row(0, "2:3 ")) << e.row(0);
  EXPECT_EQ(e.row(2).substr(0, 17), "   2: ⠈ ⠡ ⠀");
  e.session->send_keys({"F2"});
  ASSERT_TRUE(e.wait_row(2, "きゃ")) << e.session->capture();
  EXPECT_EQ(e.row(2).find("⠈"), std::string::npos);
  EXPECT_NE(e.row(23).find("⠈ ⠡"), std::string::npos) << e.row(23);
  e.session->send_keys({"F2"});
  ASSERT_TRUE(e.wait_row(2, "⠈ ⠡")) << e.session->capture();
  EXPECT_EQ(e.row(2).find("きゃ"), std::string::npos);
}

}  // namespace
}  // namespace tevo::test
