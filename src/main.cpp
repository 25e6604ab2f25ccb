// The editor program: wires the Linux implementations of the platform to the editor and runs it.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/run_editor.h"
#include "convert/convert_run.h"
#include "editor/editor.h"
#include "platform/console.h"
#include "platform/keyboard_settings.h"
#include "platform/linux_clock.h"
#include "platform/linux_speaker.h"
#include "platform/posix_dos.h"
#include "platform/renderer.h"
#include "platform/terminal.h"
#include "platform/terminal_check.h"
#include "platform/terminal_keyboard.h"
#include "platform/terminal_session.h"
#include "platform/text_screen.h"
#include "shell/hang_up.h"
#include "shell/key_settings_file.h"
#include "shell/program_directory.h"

// Builds the platform objects on the stack, hands the editor pointers to them and runs it. The
// terminal is not opened here but in the take_terminal hook, so whatever is printed before that
// reaches an ordinary terminal.
int main(int argc, char** argv) {
  using namespace tevo;
  std::vector<std::string> args(argv + 1, argv + argc);
  // A book written out from the command line needs no terminal.
  if (!args.empty() && args[0] == "--export") {
    // Passes on the arguments after "--export" and returns before any terminal object is made,
    // with the export's result as the exit status.
    return run_export(std::vector<std::string>(args.begin() + 1, args.end()), std::cerr);
  }

  // The order of these declarations matters: the speaker, renderer and keyboard use the terminal,
  // and locals are destroyed in reverse, so the terminal goes last.
  platform::Terminal terminal;
  platform::LinuxClock clock;
  platform::TextScreen screen;
  platform::LinuxSpeaker speaker(terminal);
  platform::Console console(screen, speaker);
  platform::Renderer renderer(screen, terminal);
  // TEVO_BRAILLE=large draws the braille in heavier blocks across each cell's two columns.
  if (const char* style = std::getenv("TEVO_BRAILLE");
      style != nullptr && std::string_view(style) == "large") {
    renderer.set_braille_style(platform::Renderer::BrailleStyle::large);
  }
  platform::TerminalKeyboardOptions key_options;
  key_options.probe_braille_width = true;
  // Problems in the key settings are reported and the start goes on. The settings have to be read
  // before the keyboard is built from them.
  for (const auto& p : read_key_settings(program_directory() + "TEVO.KEY", key_options)) {
    std::fprintf(stderr, "tevo: TEVO.KEY: %s\n", p.c_str());
  }
  platform::TerminalKeyboard keyboard(
      terminal.input_fd(), [&](std::string_view bytes) { terminal.write(bytes); }, clock,
      key_options);
  // Every key wait passes here first: after SIGTERM or SIGHUP the editor stops waiting and keeps
  // unsaved work before it ends.
  keyboard.set_idle_hook([&] {
    // The signal is checked before the flush, so a pending one leaves the wait by exception
    // without drawing again.
    if (int sig = terminal.termination_signal()) throw HangUp{sig};
    renderer.flush();
  });
  keyboard.set_kitty_pushed_hook([&](bool pushed) { terminal.set_kitty_pushed(pushed); });
  keyboard.set_wake(terminal.wake_fd(), [&] { terminal.drain_wake(); });

  // Drive A: is the file-system root; TEVO_DRIVES maps further letters ("B=/media/usb;C=/srv").
  const char* drive_map = std::getenv("TEVO_DRIVES");
  // getenv gives null for an unset variable, which must not be made into a string; an empty map
  // stands in for it.
  platform::PosixDos dos(platform::drive_roots(drive_map != nullptr ? drive_map : ""));

  platform::TerminalSession session(terminal);

  // The editor gets plain pointers to the locals above. Being declared after them, it is destroyed
  // first and its pointers stay valid for its whole life.
  auto ed = std::make_unique<Editor>();
  ed->platform.dos = &dos;
  ed->platform.session = &session;
  ed->platform.screen = &screen;
  ed->platform.console = &console;
  ed->platform.keyboard = &keyboard;
  ed->platform.clock = &clock;
  ed->platform.speaker = &speaker;

  StartHooks hooks;
  hooks.write_stdout = [](std::string_view text) {
    // Written by length, since a string_view need not end in a NUL. The flush sends it out at once
    // instead of leaving it in the stdio buffer while the screen is in use.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  };
  hooks.terminal_rows = [&] { return terminal.size().rows; };
  // Minus one stands for a time that could not be found out.
  hooks.tmux_escape_time_ms = [] { return platform::tmux_escape_time_ms().value_or(-1); };
  // Opens the terminal when the editor asks for it. On failure it prints the reason, marks the
  // shell as fatal and returns false, with the keyboard not started.
  hooks.take_terminal = [&] {
    std::string error;
    if (!terminal.open(&error)) {
      std::fprintf(stderr, "tevo: %s\n", error.c_str());
      ed->shell.fatal = true;
      return false;
    }
    // Set once the terminal is open and before the keyboard starts, so that a termination signal
    // is left for the idle hook to notice and turn into HangUp.
    terminal.defer_termination(true);
    keyboard.start();
    // Asked after the keyboard's start; probe_braille_width was set for this above. Widths of 1
    // and 2 columns are passed on as such, and any other answer counts as unknown.
    const int braille_columns = keyboard.braille_columns();
    renderer.set_braille_width(braille_columns == 1   ? platform::Renderer::BrailleWidth::one
                               : braille_columns == 2 ? platform::Renderer::BrailleWidth::two
                                                      : platform::Renderer::BrailleWidth::unknown);
    renderer.set_ambiguous_narrow(keyboard.ambiguous_columns() == 1);
    return true;
  };

  int status = run_editor(*ed, argv[0], args, hooks);
  // Brings the last changes of the screen out while the terminal is still open. Then the keyboard
  // stops, as it writes through the terminal, and only after that is the terminal restored.
  renderer.flush();
  keyboard.stop();
  terminal.restore();
  // Printed after the restore, so that the note appears on the user's own screen and stays there
  // when the program has ended.
  if (!ed->shell.exit_note.empty()) std::fprintf(stderr, "%s\n", ed->shell.exit_note.c_str());
  return status;
}
