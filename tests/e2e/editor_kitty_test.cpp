// The editor on a pseudo-terminal that speaks the kitty keyboard protocol: exact presses and
// releases make the chords, with no hold time in between.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <string>

#include "support/editor_sandbox.h"
#include "support/kitty_keys.h"
#include "support/vterm_terminal.h"

#if TEVO_HAVE_VTERM

namespace tevo::test {
namespace {

constexpr std::string_view kPush = "\x1b[>15u", kPop = "\x1b[<u";

// The editor started on an 80 x 25 kitty-protocol terminal, in a sandbox.
struct KittyEditor {
  explicit KittyEditor(const std::vector<std::string>& args = {}) {
    if (!sandbox.ready()) return;
    answer_as_kitty_terminal(term);
    started = term.start(sandbox.command(args), sandbox.env()) &&
              term.wait_for_text("キー入力: kitty プロトコル");
  }
  // Sends bytes and waits until the status line (the cursor's line and column) changes.
  bool type(const std::string& bytes) {
    const std::string before = term.row(0);
    term.send(bytes);
    return term.wait_until([&] { return term.row(0) != before; }, 3000);
  }
  // Ends the editor as a window manager would, and answers whether it went cleanly.
  bool terminate() {
    ::kill(term.pid(), SIGTERM);
    int status = 0;
    // The editor ends by itself after keeping unsaved work, with the status of the signal.
    return term.wait_exit(5000, &status) &&
           ((WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) ||
            (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM));
  }

  EditorSandbox sandbox;
  VtermTerminal term{25, 80};
  bool started = false;
};

#define START_EDITOR(e)                                   \
  ASSERT_TRUE((e).sandbox.ready()) << "no editor binary"; \
  ASSERT_TRUE((e).started) << (e).term.text()

TEST(EditorKitty, PushesTheFlagsAndGivesThemBackOnSigterm) {
  KittyEditor e;
  START_EDITOR(e);
  EXPECT_NE(e.term.output().find(kPush), std::string::npos);
  EXPECT_TRUE(e.term.alt_screen());
  ASSERT_TRUE(e.terminate());
  const std::string& out = e.term.output();
  EXPECT_GT(out.rfind(kPop), out.rfind(kPush));
  EXPECT_FALSE(e.term.alt_screen());
}

TEST(EditorKitty, TextInputAtStartLeavesTheFlagsPopped) {
  KittyEditor e({"/Q2"});  // romaji text input from the command line
  START_EDITOR(e);
  const std::string& out = e.term.output();
  ASSERT_NE(out.rfind(kPop), std::string::npos);
  EXPECT_TRUE(out.rfind(kPush) == std::string::npos || out.rfind(kPop) > out.rfind(kPush));
}

TEST(EditorKitty, ChordsComeFromPressesAndReleases) {
  KittyEditor e;
  START_EDITOR(e);
  // F, D and S in one burst: one cell of dots 1, 2 and 3.
  ASSERT_TRUE(e.type(kitty_chord("fds"))) << e.term.text();
  EXPECT_EQ(e.term.row(2).substr(0, 13), "   2: ⠇ ⠀");
  // D held well past any hold time, F pressed while it is down: still one cell, dots 1 and 2.
  e.term.send(kitty_presses("d"));
  e.term.wait_until([] { return false; }, 150);
  e.term.send(kitty_presses("f"));
  e.term.wait_until([] { return false; }, 150);
  e.term.send(kitty_releases("d"));
  e.term.wait_until([] { return false; }, 150);
  EXPECT_EQ(e.term.row(2).substr(0, 13), "   2: ⠇ ⠀") << "a cell before the last release";
  ASSERT_TRUE(e.type(kitty_releases("f"))) << e.term.text();
  EXPECT_EQ(e.term.row(2).substr(0, 17), "   2: ⠇ ⠃ ⠀");
  EXPECT_NE(e.term.row(0).find("2:3 "), std::string::npos) << e.term.row(0);
}

// A typist ahead of the editor: a blank and two chords reach it in one read. Each must stay a
// cell of its own, in order: emptying the key buffer after one chord must not drop the next,
// nor may its keys join the chord after it.
TEST(EditorKitty, ChordsArrivingInOneReadStayApart) {
  KittyEditor e;
  START_EDITOR(e);
  e.term.send(kitty_chord(" ") + kitty_chord("f") + kitty_chord("fd"));
  e.term.wait_until([&] { return e.term.row(0).find("2:4 ") != std::string::npos; }, 2000);
  EXPECT_EQ(e.term.row(2).substr(0, 21), "   2: ⠀ ⠁ ⠃ ⠀") << e.term.text();
}

TEST(EditorKitty, AParagraphLongerThanALineWrapsAtAWord) {
  KittyEditor e;
  START_EDITOR(e);
  // Twelve words of three cells (⠁⠃⠉) on 32-cell lines.
  for (int word = 0; word < 12; ++word) {
    for (const char* chord : {"f", "fd", "fj"}) ASSERT_TRUE(e.type(kitty_chord(chord)));
    ASSERT_TRUE(e.type(kitty_chord(" ")));
  }
  auto count = [](const std::string& row, std::string_view glyph) {
    int n = 0;
    for (size_t at = 0; (at = row.find(glyph, at)) != std::string::npos; at += glyph.size()) ++n;
    return n;
  };
  int words = 0;
  for (int r : {2, 3}) {
    const std::string row = e.term.row(r);
    const int a = count(row, "⠁");
    EXPECT_EQ(count(row, "⠃"), a) << row;  // no word is cut
    EXPECT_EQ(count(row, "⠉"), a) << row;
    EXPECT_GT(a, 0) << row;
    words += a;
  }
  EXPECT_EQ(words, 12) << e.term.text();
}

}  // namespace
}  // namespace tevo::test

#else
TEVO_SKIPPED_WITHOUT_VTERM(EditorKitty)
#endif
