// A terminal made too small shows why the editor stopped drawing; enlarged, the editing screen
// comes back whole, with what was typed meanwhile.
#include <gtest/gtest.h>

#include "support/tmux_editor.h"

namespace tevo::test {
namespace {

TEST(EditorResize, ATooSmallTerminalGetsAMessageAndTheScreenComesBack) {
  TmuxEditor e;
  START_TMUX_EDITOR(e);
  const std::vector<std::string> before = e.rows();

  e.session->resize(60, 20);
  ASSERT_TRUE(e.session->wait_for_text("this one is 60 x 20.")) << e.session->capture();
  EXPECT_NE(e.session->capture().find("80 x 25 以上に広げてください。"), std::string::npos);
  EXPECT_EQ(e.session->capture().find("６点式"), std::string::npos);

  e.session->send_text("fds");  // typed while the screen cannot be shown
  e.session->resize(80, 25);
  ASSERT_TRUE(e.wait_row(2, "⠇")) << e.session->capture();
  const std::vector<std::string> after = e.rows();
  ASSERT_EQ(after.size(), 25u);
  EXPECT_EQ(after[24], before[24]);  // the labels
  EXPECT_NE(after[0].find("2:2 "), std::string::npos) << after[0];
  EXPECT_EQ(e.session->capture().find("too small"), std::string::npos);

  e.session->resize(100, 30);  // larger is fine: the screen stays at the top left
  EXPECT_TRUE(e.session->wait_until([&](const std::string&) {
    const auto rows = e.rows();
    return rows.size() == 30 && rows[24] == before[24] && rows[2].find("⠇") != std::string::npos;
  })) << e.session->capture();
}

}  // namespace
}  // namespace tevo::test
