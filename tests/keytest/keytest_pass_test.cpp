#include "keytest/keytest_pass.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/pipe_terminal.h"

namespace tevo::keytest {
namespace {

// The keyboard test's passes over the terminal keyboard on a pipe that reports presses and
// releases (kitty protocol), until the script is over: the chords it shows.
std::vector<uint8_t> chords_shown(const std::vector<std::pair<uint64_t, std::string>>& script) {
  test::PipeTerminal term;
  platform::TerminalKeyboardOptions options;
  options.detect_timeout_ms = 0;
  term.write_now("\x1b[?0u\x1b[?62;22c");
  platform::TerminalKeyboard keyboard(
      term.input_fd(), [](std::string_view) {}, term, options);
  keyboard.start();
  for (const auto& [at, bytes] : script) term.send_at(at, bytes);
  term.start_script();
  KeytestView view;
  ChordWatch watch;
  try {
    for (;;) {
      if (keytest_pass(keyboard, view, watch)) break;
      if (keytest_idle(view, watch)) keyboard.wait_for_input(10);
    }
  } catch (const test::ScriptOver&) {
  }
  return {view.chords.begin(), view.chords.end()};
}

std::string press(int key) {
  return "\x1b[" + std::to_string(key) + ";1:1u";
}
std::string release(int key) {
  return "\x1b[" + std::to_string(key) + ";1:3u";
}
constexpr int F = 102, D = 100, S = 115;

// Two chords one after another, however closely they follow each other (all in one read, as a
// busy machine reads them late): the first ends before the second begins.
TEST(KeytestPass, ChordsOneAfterAnotherStayApart) {
  for (uint64_t gap : {0u, 2u, 20u}) {
    SCOPED_TRACE("gap " + std::to_string(gap));
    uint64_t t = 0;
    std::vector<std::pair<uint64_t, std::string>> script = {
        {t, press(F) + press(D) + press(S)},
        {t += gap, release(F)},
        {t += gap, release(D)},
        {t += gap, release(S)},
        {t += gap, press(D)},
        {t += gap, press(F)},
        {t += gap, release(D)},
        {t += gap, release(F)},
    };
    EXPECT_EQ(chords_shown(script), (std::vector<uint8_t>{0x07, 0x03}));  // 1-2-3, then 1-2
  }
}

}  // namespace
}  // namespace tevo::keytest
