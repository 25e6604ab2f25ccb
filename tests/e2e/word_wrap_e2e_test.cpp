// Typing and deleting in the editor end to end: chords in tmux (the hold-time key matrix),
// the wrap of a line that overflows and the pull-up after a deletion, on the real screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/editor_sandbox.h"
#include "support/tmux_session.h"

namespace tevo::test {
namespace {

const std::string tevo = std::string(TEVO_BINARY_DIR) + "/tevo";

struct TempHome {
  TempHome() {
    char name[] = "/tmp/tevo-wrap-XXXXXX";
    path = ::mkdtemp(name);
  }
  ~TempHome() { std::system(("rm -rf '" + path + "'").c_str()); }
  std::string path;
};

// Cells of dot 1 (the letter A) shown on a screen row.
int cells_a(const std::string& row) {
  int n = 0;
  for (size_t at = row.find("\u2801"); at != std::string::npos; at = row.find("\u2801", at + 1)) {
    ++n;
  }
  return n;
}

TEST(WordWrapEndToEnd, AnOverflowingWordWrapsAndADeletionPullsItBack) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  TempHome home;
  // An empty book to type in, so that the editor starts on its editing screen.
  std::ofstream(home.path + "/new.tvo", std::ios::binary) << EditorSandbox::empty_book();
  TmuxSession s({"/bin/sh", "-c", "cd \"$1\" && exec \"$2\" new.tvo", "sh", home.path, tevo},
                {"TEVO_HOME=" + home.path});
  ASSERT_TRUE(s.started());
  ASSERT_TRUE(s.wait_for_text("挿入")) << s.capture();

  // Seven words of four cells: the seventh does not fit in 32 cells and moves down.
  std::vector<std::string> keys;
  for (int word = 0; word < 7; ++word) {
    for (int i = 0; i < 4; ++i) keys.push_back("f");  // dot 1 alone (Perkins layout)
    keys.push_back("Space");
  }
  s.send_keys(keys, 110);
  ASSERT_TRUE(s.wait_until(
      [&](const std::string&) {
        const auto rows = s.rows();
        return cells_a(rows[3]) == 4;
      },
      5000))
      << s.capture();
  auto rows = s.rows();
  // Row 1 is the status line; the text starts on line 2, under the page-number line.
  EXPECT_EQ(cells_a(rows[2]), 24) << s.capture();  // line 2: six words
  EXPECT_EQ(cells_a(rows[3]), 4) << s.capture();   // line 3: the seventh

  // Up into the first word, then CTRL+T deletes it: the word below is pulled up.
  s.send_keys({"Up", "Left", "Left", "C-t"}, 150);
  EXPECT_TRUE(s.wait_until([&](const std::string&) { return cells_a(s.rows()[3]) == 0; }, 5000))
      << s.capture();
  rows = s.rows();
  EXPECT_EQ(cells_a(rows[2]), 24) << s.capture();
}

}  // namespace
}  // namespace tevo::test
