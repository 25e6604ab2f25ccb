// Started without a file, the editor asks for one; the file selector walks the directory and
// opens the book chosen.
#include <gtest/gtest.h>

#include <string>

#include "support/tmux_editor.h"

namespace tevo::test {
namespace {

// A book of one page whose first line holds `cells`.
std::string book(const std::string& cells) {
  return std::string(504, ' ') + "00013222\r\n" + cells + "\r\n\x1A";
}

struct NoBookEditor {
  NoBookEditor() {
    if (!usable()) return;
    sandbox.write_file("alpha.tvo", book("A"));
    sandbox.write_file("beta.tvo", book("B"));
    session = std::make_unique<TmuxSession>(sandbox.bare_command(), sandbox.env());
    started = session->started() && session->wait_for_text("編集ファイル名：");
  }
  bool usable() const { return TmuxSession::available() && sandbox.ready(); }
  EditorSandbox sandbox;
  std::unique_ptr<TmuxSession> session;
  bool started = false;
};

#define START_NO_BOOK_EDITOR(e)                                     \
  ASSERT_TRUE((e).usable()) << "tmux or the editor binary missing"; \
  ASSERT_TRUE((e).started) << (e).session->capture()

TEST(FilerEndToEnd, TheSelectorOpensTheBookChosen) {
  NoBookEditor e;
  START_NO_BOOK_EDITOR(e);
  TmuxSession& s = *e.session;
  EXPECT_NE(s.rows()[22].find("[ESC]:環境設定"), std::string::npos) << s.capture();
  s.send_text("*");
  s.send_keys({"Enter"});
  ASSERT_TRUE(s.wait_for_text("== 編集 == <<A:/")) << s.capture();
  const auto rows = s.rows();
  // alpha, beta and the sandbox's empty book, in name order.
  EXPECT_NE(rows[1].find("alpha   .tvo"), std::string::npos) << rows[1];
  EXPECT_LT(rows[1].find("alpha"), rows[1].find("beta")) << rows[1];
  s.send_keys({"Right", "Enter"});
  // The editing screen on beta.tvo, whose first line holds B (dots 1 and 2).
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    const auto now = s.rows();
    return now[0].find("1P") != std::string::npos && now[1].find("\u2803") != std::string::npos;
  })) << s.capture();
}

TEST(FilerEndToEnd, ANewBookNamedInCapitalsTakesTheFirstCellTyped) {
  NoBookEditor e;
  START_NO_BOOK_EDITOR(e);
  TmuxSession& s = *e.session;
  // Declined once, then named again; the capitals and the Y are typed with SHIFT.
  s.send_text("BOOK1");
  s.send_keys({"Enter"});
  ASSERT_TRUE(s.wait_for_text("新しいファイルですか")) << s.capture();
  s.send_text("N");
  ASSERT_TRUE(s.wait_until([](const std::string& text) {
    return text.find("新しいファイルですか") == std::string::npos;
  })) << s.capture();
  s.send_text("BOOK2");
  s.send_keys({"Enter"});
  ASSERT_TRUE(s.wait_for_text("新しいファイルですか")) << s.capture();
  s.send_text("Y");
  ASSERT_TRUE(s.wait_for_text("桁行数を入れて下さい")) << s.capture();
  s.send_keys({"Enter"});
  ASSERT_TRUE(s.wait_for_text("BOOK2.TVO")) << s.capture();
  // f, d and s one at a time: dots 1, 2 and 3, each its own cell.
  std::string cells;
  for (const auto& [key, cell] : {std::pair{"f", "\u2801"}, {"d", " \u2802"}, {"s", " \u2804"}}) {
    cells += cell;
    s.send_text(key);
    ASSERT_TRUE(s.wait_until([&](const std::string&) {
      return s.rows()[2].find(cells) != std::string::npos;
    })) << key
        << "\n"
        << s.capture();
  }
}

TEST(FilerEndToEnd, GivingUpTheFirstPromptOffersTheSetUpAndEnds) {
  NoBookEditor e;
  START_NO_BOOK_EDITOR(e);
  TmuxSession& s = *e.session;
  s.send_keys({"Escape"});
  ASSERT_TRUE(s.wait_for_text("環境設定を行いますか")) << s.capture();
  s.send_text("n");
  ASSERT_TRUE(s.wait_ended()) << s.capture();
  EXPECT_EQ(s.exit_status(), 0);
}

}  // namespace
}  // namespace tevo::test
