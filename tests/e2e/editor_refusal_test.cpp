// A terminal that cannot show the editor: an 8-bit locale, a terminal type that cannot move
// the cursor. The editor says what is needed, ends with a non-zero status and sends the
// terminal nothing (no raw mode, no alternate screen, not one escape sequence).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "support/editor_sandbox.h"
#include "support/vterm_terminal.h"

#if TEVO_HAVE_VTERM

namespace tevo::test {
namespace {

TEST(EditorRefusal, ATerminalThatCannotShowTheScreenIsLeftAsItWas) {
  struct Case {
    std::vector<std::string> env;
    const char* says;
  } cases[] = {
      {{"LANG=C", "LC_ALL=C"}, "not UTF-8"},
      {{"LANG=ja_JP.eucJP", "LC_ALL="}, "LANG=C.UTF-8"},
      {{"LANG=C.UTF-8", "TERM=dumb"}, "cannot position the cursor"},
  };
  for (const auto& c : cases) {
    EditorSandbox sandbox;
    ASSERT_TRUE(sandbox.ready()) << "the editor binary is missing";
    VtermTerminal term;
    std::vector<std::string> env = sandbox.env();
    env.insert(env.end(), c.env.begin(), c.env.end());
    ASSERT_TRUE(term.start(sandbox.command(), env));
    int status = 0;
    ASSERT_TRUE(term.wait_exit(5000, &status)) << term.text();
    term.pump(100);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
    EXPECT_NE(term.output().find(c.says), std::string::npos) << term.output();
    EXPECT_EQ(term.output().find('\x1b'), std::string::npos) << term.output();
    EXPECT_FALSE(term.alt_screen());
  }
}

}  // namespace
}  // namespace tevo::test

#else
TEVO_SKIPPED_WITHOUT_VTERM(EditorRefusal)
#endif
