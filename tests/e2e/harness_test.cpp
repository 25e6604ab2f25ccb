// The end-to-end harness itself, tried on ordinary programs.
#include <gtest/gtest.h>

#include <string>

#include "support/tmux_session.h"
#include "support/vterm_terminal.h"

namespace tevo::test {
namespace {

// Runs short shell scripts in a tmux session or on a vterm pseudo-terminal and compares the
// screen, cursor, attributes and exit status with known values. Tests that type or resize first
// wait for text the script prints, so that input can't arrive before the child is ready. The tmux
// check is a macro because a failed ASSERT returns only from the function it stands in, here the
// test body.
#define REQUIRE_TMUX() ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed"

TEST(TmuxSessionTest, KeysGoInAndTheScreenComesOut) {
  REQUIRE_TMUX();
  // With echo off, each typed line shows once, as cat's own output.
  TmuxSession s({"sh", "-c", "stty -echo; echo ready; exec cat"});
  ASSERT_TRUE(s.started());
  ASSERT_TRUE(s.wait_for_text("ready"));
  s.send_text("héllo ｶﾅ");
  s.send_keys({"Enter"});
  s.send_text("slow", 10);
  s.send_keys({"Enter"});
  ASSERT_TRUE(s.wait_for_text("slow"));
  const auto rows = s.rows();
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0], "ready");
  EXPECT_EQ(rows[1], "héllo ｶﾅ");
  EXPECT_EQ(rows[2], "slow");
  // Ctrl-D on an empty line is end of file, so cat exits with 0.
  s.send_keys({"C-d"});
  ASSERT_TRUE(s.wait_ended());
  EXPECT_EQ(s.exit_status(), 0);
}

TEST(TmuxSessionTest, SizeAttributesCursorEnvironmentAndExitStatus) {
  REQUIRE_TMUX();
  TmuxSession s(
      {"sh", "-c", "stty size; printf '\\033[7mREV\\033[0m %s\\nab' \"$TEVO_X\"; read x; exit 3"},
      {"TEVO_X=plain"});
  ASSERT_TRUE(s.started());
  ASSERT_TRUE(s.wait_for_text("ab"));
  EXPECT_EQ(s.rows()[0], "25 80");
  EXPECT_EQ(s.rows()[1], "REV plain");
  EXPECT_NE(s.capture(true).find("\x1b[7mREV"), std::string::npos);
  // Counted from 0: "ab" stands on the third row and leaves the cursor after two cells.
  EXPECT_EQ(s.cursor(), std::make_pair(2, 2));
  EXPECT_FALSE(s.ended());
  // read still holds the shell, so there is no status yet.
  EXPECT_EQ(s.exit_status(), -1);
  s.send_bytes("\r");
  ASSERT_TRUE(s.wait_ended());
  EXPECT_EQ(s.exit_status(), 3);
}

TEST(TmuxSessionTest, AProgramEndedByASignalReportsIt) {
  REQUIRE_TMUX();
  TmuxSession s({"sh", "-c", "kill -TERM $$"});
  ASSERT_TRUE(s.wait_ended());
  EXPECT_EQ(s.exit_status(), 128 + 15);
}

TEST(TmuxSessionTest, ResizeReachesTheProgram) {
  REQUIRE_TMUX();
  // A shell runs its trap only after the foreground command returns, hence the short sleeps.
  TmuxSession s({"sh", "-c", "trap 'stty size' WINCH; echo ready; while :; do sleep 0.05; done"});
  ASSERT_TRUE(s.wait_for_text("ready"));
  s.resize(100, 30);
  // stty prints rows before columns.
  EXPECT_TRUE(s.wait_for_text("30 100")) << s.capture();
}

TEST(TmuxSessionTest, WaitingForTextThatNeverComesTimesOut) {
  REQUIRE_TMUX();
  TmuxSession s({"sh", "-c", "echo here; sleep 30"});
  EXPECT_TRUE(s.wait_for_text("here"));
  EXPECT_FALSE(s.wait_for_text("never", 200));
}

#if TEVO_HAVE_VTERM
TEST(VtermTerminalTest, ReadsAChildsScreenAndAnswersItsQueries) {
  VtermTerminal t;
  // The child asks for the cursor position and shows the answer's length.
  ASSERT_TRUE(t.start({"sh", "-c",
                       "stty raw -echo; printf '\\033[3;5H\\033[31;7;4mred\\033[0m\\033[6n'; "
                       "dd bs=1 count=6 2>/dev/null | od -c | head -1; stty sane"}));
  // "red" starts at column 5 and fills three cells, so the answer is ESC [ 3 ; 8 R, six bytes.
  ASSERT_TRUE(t.wait_for_text("033   [   3   ;   8"));
  const VtermCell c = t.cell(2, 4);
  EXPECT_EQ(c.text, "r");
  EXPECT_EQ(c.fg, 1);
  EXPECT_TRUE(c.reverse);
  EXPECT_TRUE(c.underline);
  int status = -1;
  ASSERT_TRUE(t.wait_exit(5000, &status));
  EXPECT_TRUE(WIFEXITED(status));
}
#else
TEVO_SKIPPED_WITHOUT_VTERM(VtermTerminalTest)
#endif

}  // namespace
}  // namespace tevo::test
