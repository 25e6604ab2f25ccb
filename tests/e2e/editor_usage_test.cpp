// `tevo /?` prints the usage line for the shell and ends at once, touching no terminal.
#include <gtest/gtest.h>

#include <string>

#include "support/editor_sandbox.h"
#include "support/tmux_session.h"

namespace tevo::test {
namespace {

// Searched for within the output, so other text may stand around it.
constexpr std::string_view kUsage = "使用法：>TEVO [/ｵﾌﾟｼｮﾝの並び]";

TEST(EditorUsage, PrintsTheUsageLineOnStandardOutput) {
  EditorSandbox sandbox;
  ASSERT_TRUE(sandbox.ready()) << "no editor binary";
  for (const char* option : {"/?", "-?", "/H", "/h"}) {
    const ProcessResult r = run_process(sandbox.command({option}), sandbox.env());
    EXPECT_FALSE(r.timed_out) << option;
    EXPECT_EQ(r.exit_status, 0) << option;
    EXPECT_NE(r.out.find("TEVO 点字エディター"), std::string::npos) << option << r.out;
    EXPECT_NE(r.out.find(kUsage), std::string::npos) << option << r.out;
    // Plain text for the shell: no control sequences.
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << option;
  }
}

TEST(EditorUsage, TheShellShowsTheUsageLine) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  EditorSandbox sandbox;
  ASSERT_TRUE(sandbox.ready()) << "no editor binary";
  TmuxSession s(sandbox.command({"/?"}), sandbox.env());
  ASSERT_TRUE(s.started());
  ASSERT_TRUE(s.wait_ended());
  EXPECT_EQ(s.exit_status(), 0);
  EXPECT_NE(s.capture().find(kUsage), std::string::npos) << s.capture();
  EXPECT_EQ(s.tmux({"display-message", "-p", "#{alternate_on}"}), "0\n");
}

}  // namespace
}  // namespace tevo::test
