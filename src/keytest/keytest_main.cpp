// tevo-keytest: shows what the keyboard layer sees, so that a user can check that their
// terminal and keyboard can type braille chords.
//
//   tevo-keytest [--hold-time MS] [--evdev DEVICE] [--key-map FILE]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "keytest/chord_watch.h"
#include "keytest/keytest_pass.h"
#include "keytest/keytest_screen.h"
#include "platform/braille_layouts.h"
#include "platform/break_flag.h"
#include "platform/linux_clock.h"
#include "platform/renderer.h"
#include "platform/terminal.h"
#include "platform/terminal_keyboard.h"

using namespace tevo;
using namespace tevo::platform;

namespace {

// Returns the exit status for a wrong command line, so that main can return the call itself.
int usage() {
  std::fprintf(stderr, "usage: tevo-keytest [--hold-time MS] [--evdev DEVICE] [--key-map FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  TerminalKeyboardOptions options;
  std::string problem;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Every option takes a value, so a last argument standing alone is a usage error whatever it
    // says.
    if (i + 1 >= argc) return usage();
    const std::string value = argv[++i];
    if (arg == "--hold-time") {
      char* end = nullptr;
      const long ms = std::strtol(value.c_str(), &end, 10);
      // The test of end refuses trailing characters as in "50x". An empty value gives 0 and a huge
      // one LONG_MAX, and both fall outside the range.
      if (*end || ms < 10 || ms > 1000) {
        std::fprintf(stderr, "tevo-keytest: the hold time is 10 to 1000 ms\n");
        return 2;
      }
      options.hold_time_ms = int(ms);
    } else if (arg == "--evdev") {
      options.evdev_device = value;
    } else if (arg == "--key-map") {
      std::ifstream in(value);
      if (!in) {
        std::fprintf(stderr, "tevo-keytest: cannot read %s\n", value.c_str());
        return 1;
      }
      std::stringstream text;
      text << in.rdbuf();
      const auto problems = options.key_map.load(text.str());
      for (const auto& p : problems) std::fprintf(stderr, "tevo-keytest: %s\n", p.c_str());
      // The screen has one row for a problem, so only the first is kept for it; all of them go to
      // stderr while the terminal is still untouched. A faulty key map does not stop the test.
      if (!problems.empty()) problem = problems.front();
    } else {
      return usage();
    }
  }

  // Declared before the renderer and the keyboard, which use it, and so destroyed after them.
  Terminal terminal;
  std::string error;
  if (!terminal.open(&error)) {
    std::fprintf(stderr, "tevo-keytest: %s\n", error.c_str());
    return 1;
  }
  LinuxClock clock;
  TextScreen screen;
  Renderer renderer(screen, terminal);
  keytest::KeytestView view;
  // Must come before the options are moved into the keyboard.
  view.evdev_device = options.evdev_device;
  TerminalKeyboard keyboard(
      terminal.input_fd(), [&](std::string_view s) { terminal.write(s); }, clock,
      std::move(options));
  keyboard.set_idle_hook([&] { renderer.flush(); });
  keyboard.set_kitty_pushed_hook([&](bool pushed) { terminal.set_kitty_pushed(pushed); });
  keyboard.set_wake(terminal.wake_fd(), [&] { terminal.drain_wake(); });
  keyboard.start();

  // Asked of the keyboard after its start, so the screen shows what it uses and not what the
  // command line requested.
  view.source = keyboard.matrix_source();
  view.hold_time_ms = keyboard.hold_time_ms();
  // With a single row for it, a failure of the evdev device takes precedence over a key map
  // problem.
  view.problem = keyboard.evdev_error().empty() ? problem : keyboard.evdev_error();
  keytest::ChordWatch watch;
  bool quit = false;
  while (!quit) {
    quit = keytest::keytest_pass(keyboard, view, watch);
    break_flag = false;  // STOP only shows in the matrix here
    draw_keytest(screen, view);
    renderer.flush();
    // Waits only when nothing is held. During a chord the loop goes on looking, since the chord
    // ends with a look that finds the keys up, not with a new key.
    if (!quit && keytest::keytest_idle(view, watch)) keyboard.wait_for_input();
  }
  // The keyboard writes through the terminal, so it is stopped before the terminal is restored.
  keyboard.stop();
  terminal.restore();
  return 0;
}
