// Inside tmux with a long escape-time, ESC then a key typed at normal speed reaches the editor
// as one Meta key: the editor says so once at start, with the setting that mends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/editor_sandbox.h"
#include "support/tmux_session.h"

namespace tevo::test {
namespace {

TEST(EditorTmux, ALongEscapeTimeIsSaidOnceAtStart) {
  for (const char* ms : {"500", "10"}) {
    EditorSandbox sandbox;  // each run its own: the first leaves its typing kept beside the book
    ASSERT_TRUE(TmuxSession::available() && sandbox.ready()) << "tmux or the editor missing";
    std::vector<std::string> argv = {
        "/bin/sh", "-c", std::string("tmux set-option -s escape-time ") + ms + " && exec \"$@\"",
        "sh"};
    const auto editor = sandbox.command();
    argv.insert(argv.end(), editor.begin(), editor.end());
    TmuxSession s(argv, sandbox.env());
    ASSERT_TRUE(s.wait_for_text("６点式")) << s.capture();
    const bool said = s.capture().find("escape-time") != std::string::npos;
    if (std::string(ms) == "10") {
      EXPECT_FALSE(said) << s.capture();
      continue;
    }
    ASSERT_TRUE(said) << s.capture();
    EXPECT_NE(s.capture().find("tmux の escape-time 500ms: ESC 直後のキーが化ける"),
              std::string::npos)
        << s.capture();
    s.send_text("f");
    EXPECT_TRUE(s.wait_until([](const std::string& text) {
      return text.find("escape-time") == std::string::npos;
    })) << s.capture();
  }
}

}  // namespace
}  // namespace tevo::test
