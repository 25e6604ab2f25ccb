// The dictionary screen end to end: the real editor in tmux looks a typed word up in a memo
// dictionary of the working directory and lists the line found.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp932.h"
#include "support/editor_sandbox.h"
#include "support/tmux_session.h"

namespace tevo::test {
namespace {

TEST(DictionarySearchEndToEnd, ATypedWordIsListedAndTheEditingScreenComesBack) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  EditorSandbox sandbox;
  ASSERT_TRUE(sandbox.ready()) << "the editor binary is missing";
  sandbox.write_file("MEMO.DIC", sj("ﾈｺ/猫 CAT\r\nｲﾇ/犬 DOG\r\n"));
  TmuxSession s(sandbox.command(), sandbox.env());
  ASSERT_TRUE(s.started());
  ASSERT_TRUE(s.wait_for_text("６点式")) << s.capture();
  s.send_keys({"Escape"});
  s.send_text("z");
  ASSERT_TRUE(s.wait_for_text("辞書検索文字：")) << s.capture();
  s.send_text("cat");
  s.send_keys({"Enter"});
  // The reading before "/" is hidden; the other entry is not listed.
  ASSERT_TRUE(s.wait_for_text("   猫 CAT")) << s.capture();
  EXPECT_EQ(s.capture().find("DOG"), std::string::npos) << s.capture();
  s.send_keys({"Escape"});
  ASSERT_TRUE(s.wait_until([&](const std::string& screen) {
    return screen.find("辞書検索文字") == std::string::npos &&
           screen.find("６点式") != std::string::npos;
  })) << s.capture();
}

}  // namespace
}  // namespace tevo::test
