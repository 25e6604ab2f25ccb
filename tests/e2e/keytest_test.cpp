// tevo-keytest end to end: in tmux (no key releases: the hold-time matrix) and on a
// pseudo-terminal that speaks the kitty keyboard protocol.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/tmux_session.h"
#include "support/vterm_terminal.h"

namespace tevo::test {
namespace {

const std::string keytest = std::string(TEVO_BINARY_DIR) + "/tevo-keytest";

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct TempDir {
  TempDir() {
    char name[] = "/tmp/tevo-keytest-XXXXXX";
    path = ::mkdtemp(name);
  }
  ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
  std::string path;
};

// Runs the keyboard test in tmux inside a shell that notes the terminal modes before and after,
// and the test program's process id.
struct KeytestInTmux {
  KeytestInTmux()
      : session({"sh", "-c",
                 "stty -g > \"$D/before\"; sh -c 'echo $$ > \"$D/pid\"; exec \"$K\"'; "
                 "echo $? > \"$D/status\"; stty -g > \"$D/after\"; echo finished; sleep 60"},
                {"D=" + dir.path, "K=" + keytest}) {}
  bool finished() const { return session.wait_for_text("finished", 10000); }
  TempDir dir;
  TmuxSession session;
};

TEST(KeytestE2E, ChordTypedQuicklyInTmuxAndTerminalRestoredAfterQ) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  KeytestInTmux t;
  ASSERT_TRUE(t.session.started());
  ASSERT_TRUE(t.session.wait_for_text("0-5:"));
  EXPECT_NE(t.session.capture().find("60 ms"), std::string::npos);  // hold time, no releases
  t.session.send_text("fds");
  ASSERT_TRUE(t.session.wait_for_text("⠇")) << t.session.capture();
  EXPECT_NE(t.session.capture().find("1-2-3  L  ⠇"), std::string::npos) << t.session.capture();
  // Layout 3 swaps the hands: the same keys write dots 4-5-6; 0 goes back to layout 0. (A
  // layout key is taken once the chord has ended and stands in the history.)
  ASSERT_TRUE(t.session.wait_for_text("これまで: ⠇")) << t.session.capture();
  t.session.send_text("3");
  ASSERT_TRUE(t.session.wait_for_text("レイアウト 3")) << t.session.capture();
  t.session.send_text("fds");
  ASSERT_TRUE(t.session.wait_for_text("⠸ _")) << t.session.capture();
  EXPECT_NE(t.session.capture().find("4-5-6  _  ⠸"), std::string::npos) << t.session.capture();
  t.session.send_text("0");
  ASSERT_TRUE(t.session.wait_for_text("レイアウト 0")) << t.session.capture();
  t.session.send_text("q");
  ASSERT_TRUE(t.finished()) << t.session.capture();
  EXPECT_EQ(read_file(t.dir.path + "/status"), "0\n");
  EXPECT_EQ(read_file(t.dir.path + "/after"), read_file(t.dir.path + "/before"));
  EXPECT_EQ(t.session.tmux({"display", "-p", "#{alternate_on}#{cursor_flag}#{keypad_flag}"}),
            "010\n");
}

TEST(KeytestE2E, TerminalRestoredAfterSigterm) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  KeytestInTmux t;
  ASSERT_TRUE(t.session.started());
  ASSERT_TRUE(t.session.wait_for_text("0-5:"));
  const int pid = std::atoi(read_file(t.dir.path + "/pid").c_str());
  ASSERT_GT(pid, 0);
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  ASSERT_TRUE(t.finished()) << t.session.capture();
  EXPECT_EQ(read_file(t.dir.path + "/after"), read_file(t.dir.path + "/before"));
  EXPECT_EQ(t.session.tmux({"display", "-p", "#{alternate_on}#{cursor_flag}#{keypad_flag}"}),
            "010\n");
}

#if TEVO_HAVE_VTERM
// The keyboard test on a pseudo-terminal whose emulator answers the kitty protocol's query,
// so that the program finds the protocol by its own detection.
struct KeytestWithKitty {
  KeytestWithKitty() {
    term.on_output = [this](std::string_view out) {
      if (out.find("\x1b[?u") != std::string_view::npos) term.send("\x1b[?0u");
    };
    started = term.start({keytest});
  }
  ~KeytestWithKitty() { term.kill(); }
  VtermTerminal term;
  bool started = false;
};

TEST(KeytestE2E, KittyPressesAndReleasesMakeChords) {
  KeytestWithKitty k;
  ASSERT_TRUE(k.started);
  ASSERT_TRUE(k.term.wait_for_text("kitty")) << k.term.text();
  EXPECT_NE(k.term.output().find("\x1b[>15u"), std::string::npos);
  // f, d, s pressed, then released.
  k.term.send("\x1b[102;1:1u\x1b[100;1:1u\x1b[115;1:1u");
  k.term.send("\x1b[102;1:3u\x1b[100;1:3u\x1b[115;1:3u");
  ASSERT_TRUE(k.term.wait_for_text("1-2-3  L")) << k.term.text();
  EXPECT_NE(k.term.text().find("⠇"), std::string::npos);
  // D pressed, F pressed while D is still down, both released a moment apart: one chord.
  k.term.send("\x1b[100;1:1u");
  k.term.pump(50);
  k.term.send("\x1b[102;1:1u");
  k.term.pump(50);
  k.term.send("\x1b[100;1:3u");
  k.term.pump(50);
  k.term.send("\x1b[102;1:3u");
  ASSERT_TRUE(k.term.wait_for_text("⠇ L ⠃ B")) << k.term.text();  // the chords so far
  EXPECT_NE(k.term.text().find("1-2  B  ⠃"), std::string::npos) << k.term.text();
  k.term.send("\x1b[113;1:1u\x1b[113;1:3u");  // q
  int status = -1;
  ASSERT_TRUE(k.term.wait_exit(5000, &status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_NE(k.term.output().rfind("\x1b[<u"), std::string::npos);
  EXPECT_FALSE(k.term.alt_screen());
}
#else
TEVO_SKIPPED_WITHOUT_VTERM(KeytestWithKitty)
#endif

}  // namespace
}  // namespace tevo::test
