#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tevo::platform {

struct TerminalSize {
  int rows = 0;
  int columns = 0;
  bool operator==(const TerminalSize&) const = default;
};

// The controlling terminal: standard input for keys, standard output for the screen.
//
// open() takes it, in this order: raw mode (cfmakeraw, so CTRL+C, CTRL+S, CTRL+Q and CTRL+Z
// arrive as the bytes 03h, 13h, 11h, 1Ah), the alternate screen ("\e[?1049h"), application
// cursor keys and keypad ("\e[?1h\e="), no auto-wrap ("\e[?7l"), cursor hidden ("\e[?25l").
// The keyboard pushes the kitty keyboard flags itself (write + set_kitty_pushed). Everything is
// undone in reverse order ("\e[<u" first when the kitty flags are pushed) by restore(), by the
// destructor, at exit(), on SIGTERM and SIGHUP (restore, then the signal's default action), and
// on SIGSEGV, SIGABRT, SIGBUS, SIGFPE and SIGILL (restore with async-signal-safe writes, on an
// alternate stack so that a stack overflow is covered too, then the signal is raised again);
// likewise on SIGQUIT, SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ and SIGPIPE unless they were ignored
// when the terminal was taken. SIGINT only sets tevo::break_flag and wakes the key wait. SIGWINCH
// wakes the key wait, which then flushes the renderer; the renderer reads the new size. A stop
// from outside (SIGTSTP) gives the terminal back while stopped and takes it again on continue.
//
// Only one Terminal may be open at a time (the signal handlers reach it).
class Terminal {
 public:
  Terminal() = default;
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // False (with the reason in `error`) when standard input or output is not a terminal, or
  // the terminal cannot show the screen (terminal_refusal: no UTF-8 locale, no cursor
  // addressing); the terminal is then left untouched.
  bool open(std::string* error = nullptr);
  bool is_open() const { return open_; }
  // Gives the terminal back; safe to call more than once.
  void restore();

  // Around running another program: suspend() gives the terminal back as restore() does (the
  // signal handlers stay), resume() takes it again, pushes the kitty flags again when they were
  // pushed, and bumps epoch() so that the renderer draws the whole screen anew.
  void suspend();
  void resume();

  int input_fd() const { return 0; }
  int output_fd() const { return 1; }
  // Readable after SIGWINCH, SIGINT or a continue from a stop; a key wait polls it beside
  // input_fd() and calls drain_wake() when it fires. The signal also interrupts the poll
  // (EINTR); poll again, and the pipe is readable. May be asked for before open().
  int wake_fd() const;
  void drain_wake();
  // True once after each SIGWINCH.
  bool take_resized();
  // With deferring on, the first SIGTERM or SIGHUP does not end the program: it is noted here
  // (and wakes the key wait) so that the editor can keep unsaved work and end by itself; a
  // second SIGTERM ends the program at once, the terminal given back. Further SIGHUPs are the
  // same hang-up and change nothing.
  void defer_termination(bool on);
  // The signal noted, 0 when none.
  int termination_signal() const;
  // Bumped whenever the terminal's contents were lost (resume, continue after a stop).
  uint64_t epoch() const;

  // The window size; 0 x 0 when unknown.
  TerminalSize size() const;
  // Writes all bytes to the terminal (retrying after interruptions); nothing when not open.
  void write(std::string_view bytes);

  // The keyboard says whether the kitty keyboard flags are pushed, and with which bytes, so that
  // restore() pops them ("\e[<u") and resume() pushes them again.
  void set_kitty_pushed(bool pushed, std::string_view push_bytes = "\x1b[>15u");
  bool kitty_pushed() const { return kitty_pushed_; }

  // Whether the terminal is a Linux virtual console (where the speaker can play tones).
  bool is_linux_console() const;

 private:
  void take();
  void update_restore_bytes();

  bool open_ = false;
  bool suspended_ = false;
  bool kitty_pushed_ = false;
  std::string kitty_push_bytes_;
};

}  // namespace tevo::platform
