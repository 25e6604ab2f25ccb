// A terminal made too small shows why the editor stopped drawing; enlarged, the editing screen
// comes back whole, with what was typed meanwhile.
#include <gtest/gtest.h>

#include "support/editor_sandbox.h"
#include "support/tmux_editor.h"
#include "support/tmux_session.h"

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

// An 80 x 24 terminal has room for the 20-line screen: the editor starts on it and says so;
// resizing to 80 x 25 and back keeps the screen and the typing.
TEST(EditorResize, An80By24TerminalStartsOnThe20LineScreen) {
  EditorSandbox sandbox;
  ASSERT_TRUE(TmuxSession::available() && sandbox.ready()) << "tmux or the editor missing";
  TmuxSession s(sandbox.command(), sandbox.env(), 80, 24);
  ASSERT_TRUE(s.wait_for_text("６点式")) << s.capture();
  const auto row = [&s](size_t r) {
    const auto rows = s.rows();
    return r < rows.size() ? rows[r] : std::string();
  };
  EXPECT_NE(row(19).find("６点式"), std::string::npos) << s.capture();  // the labels: row 20
  EXPECT_NE(row(18).find("端末が 24 行: 20 行画面"), std::string::npos) << s.capture();
  EXPECT_EQ(s.capture().find("too small"), std::string::npos);

  s.send_text("fds");
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    return row(2).find("⠇") != std::string::npos;
  })) << s.capture();
  EXPECT_EQ(row(18).find("20 行画面"), std::string::npos) << "said once";
  for (int rows : {25, 24}) {
    s.resize(80, rows);
    s.send_text("f");
    const std::string cells = rows == 25 ? "⠇ ⠁" : "⠇ ⠁ ⠁";
    EXPECT_TRUE(s.wait_until([&](const std::string&) {
      return row(2).find(cells) != std::string::npos && row(19).find("６点式") != std::string::npos;
    })) << rows
        << "\n"
        << s.capture();
    EXPECT_EQ(s.capture().find("too small"), std::string::npos) << s.capture();
  }
}

// The start-up's own screen (the file-name prompt) also fits a short terminal, whether the
// 20-line screen was chosen for it or asked for with /T.
TEST(EditorResize, TheStartUpPromptFitsAShortTerminal) {
  for (const auto& [rows, args] :
       {std::pair{24, std::vector<std::string>{}}, std::pair{20, std::vector<std::string>{"/T"}}}) {
    EditorSandbox sandbox;
    ASSERT_TRUE(TmuxSession::available() && sandbox.ready()) << "tmux or the editor missing";
    TmuxSession s(sandbox.bare_command(args), sandbox.env(), 80, rows);
    EXPECT_TRUE(s.wait_for_text("編集ファイル名")) << rows << "\n" << s.capture();
    EXPECT_NE(s.capture().find("[ESC]:環境設定"), std::string::npos) << s.capture();
    EXPECT_EQ(s.capture().find("too small"), std::string::npos) << s.capture();
  }
}

}  // namespace
}  // namespace tevo::test
