// A terminal without the kitty protocol sends a held key's auto-repeat as more presses of it:
// on a pseudo-terminal, with the timing of a keyboard's repeat, holding a chord types its cell
// once, and the same cell typed twice on purpose is typed twice.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/editor_sandbox.h"
#include "support/vterm_terminal.h"

#if TEVO_HAVE_VTERM

namespace tevo::test {
namespace {

int count(const std::string& row, const std::string& cell) {
  int n = 0;
  for (size_t at = row.find(cell); at != std::string::npos; at = row.find(cell, at + 1)) ++n;
  return n;
}

struct HoldTimeEditor {
  HoldTimeEditor() {
    if (!sandbox.ready()) return;
    started =
        term.start(sandbox.command(), sandbox.env()) && term.wait_for_text("キー入力: 保持時間");
  }
  ~HoldTimeEditor() { term.kill(); }
  // `bytes` now, then after `ms` milliseconds (the terminal read meanwhile).
  void send_then_wait(const std::string& bytes, int ms) {
    term.send(bytes);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
      term.pump(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Keys held: the first press, the keyboard's repeat delay, then its repeats of the last key.
  void hold(const std::string& keys, int repeats) {
    send_then_wait(keys, 500);
    for (int i = 0; i < repeats; ++i) send_then_wait(keys.substr(keys.size() - 1), 30);
  }
  bool column_is(int column) {
    const std::string field = ":" + std::to_string(column) + " ";
    return term.wait_until([&] { return term.row(0).find(field) != std::string::npos; }, 3000);
  }
  EditorSandbox sandbox;
  VtermTerminal term;
  bool started = false;
};

TEST(EditorRepeat, AHeldChordTypesOneCellAndACellTypedTwiceIsTypedTwice) {
  HoldTimeEditor e;
  ASSERT_TRUE(e.sandbox.ready()) << "the editor binary is missing";
  ASSERT_TRUE(e.started) << e.term.text();

  e.hold("f", 30);  // F held about 1.4 s
  e.send_then_wait("", 300);
  ASSERT_TRUE(e.column_is(2)) << e.term.text();
  EXPECT_EQ(count(e.term.row(2), "⠁"), 1) << e.term.row(2);

  e.hold("fds", 30);  // a chord held: only its last key repeats
  e.send_then_wait("", 300);
  ASSERT_TRUE(e.column_is(3)) << e.term.text();
  EXPECT_EQ(count(e.term.row(2), "⠇"), 1) << e.term.row(2);
  EXPECT_EQ(count(e.term.row(2), "⠄"), 0) << e.term.row(2);

  e.send_then_wait("f", 200);  // the same cell twice on purpose, 200 ms apart
  e.send_then_wait("f", 300);
  ASSERT_TRUE(e.column_is(5)) << e.term.text();
  EXPECT_EQ(count(e.term.row(2), "⠁"), 3) << e.term.row(2);

  e.send_then_wait("fds", 250);  // and a chord typed again after a held one
  e.send_then_wait("fds", 300);
  ASSERT_TRUE(e.column_is(7)) << e.term.text();
  EXPECT_EQ(count(e.term.row(2), "⠇"), 3) << e.term.row(2);
}

}  // namespace
}  // namespace tevo::test

#else
TEVO_SKIPPED_WITHOUT_VTERM(EditorRepeat)
#endif
