// A book opened from the command line, edited, saved with f1 and at the end through ESC Q:
// the file on disk holds every cell typed, and the .BAK the version before the last save.
#include <gtest/gtest.h>

#include "support/editor_sandbox.h"
#include "support/file_test_support.h"
#include "support/tmux_session.h"

namespace tevo::test {
namespace {

constexpr const char* kBrailleB = "\u2803";  // dots 1 2

// Enabled once start-up loads the book named on the command line and the quit confirmation
// offers to save first.
TEST(SaveEndToEnd, DISABLED_F1AndTheQuestionAtTheEndSaveWhatWasTyped) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  EditorSandbox sandbox;
  if (!sandbox.ready()) GTEST_SKIP() << "the editor binary is missing";
  sandbox.write_file("book.tvo", data_file(1, {"#A", "BOOK"}));
  TmuxSession s(sandbox.command({"book.tvo"}), sandbox.env());
  ASSERT_TRUE(s.started());
  ASSERT_TRUE(s.wait_for_text("６点式")) << s.capture();
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    return s.rows()[2].find(kBrailleB) != std::string::npos;
  })) << s.capture();

  s.send_keys({"f"});  // dot 1 alone: the cell A, inserted before BOOK
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    return s.rows()[2].find("\u2801") != std::string::npos;
  })) << s.capture();
  s.send_keys({"F1"});
  ASSERT_TRUE(s.wait_for_text("で保管しますか")) << s.capture();
  s.send_keys({"y"});
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    return sandbox.read_file("book.tvo") == data_file(1, {"#A", "ABOOK"});
  })) << s.capture();

  s.send_keys({"f"});
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    return s.rows()[2].find("\u2801 \u2801 \u2803") != std::string::npos;
  })) << s.capture();
  s.send_keys({"Escape"});
  ASSERT_TRUE(s.wait_for_text("Q)終了")) << s.capture();
  s.send_keys({"q"});
  ASSERT_TRUE(s.wait_for_text("編集テキストを保管しますか")) << s.capture();
  s.send_keys({"y"});
  ASSERT_TRUE(s.wait_for_text("終了しますか")) << s.capture();
  s.send_keys({"y"});
  ASSERT_TRUE(s.wait_ended()) << s.capture();
  EXPECT_EQ(s.exit_status(), 0);

  EXPECT_EQ(sandbox.read_file("book.tvo"), data_file(1, {"#A", "AABOOK"}));
  EXPECT_EQ(sandbox.read_file("book.bak"), data_file(1, {"#A", "ABOOK"}));
}

}  // namespace
}  // namespace tevo::test
