#include "platform/terminal.h"

#include <fcntl.h>
#include <linux/kd.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/break_flag.h"
#include "platform/terminal_check.h"

namespace tevo::platform {
namespace {

constexpr int kInput = 0;
constexpr int kOutput = 1;

// Undone in the reverse order of kTakeBytes.
constexpr std::string_view kTakeBytes = "\x1b[?1049h\x1b[?1h\x1b=\x1b[?7l\x1b[?25l";
constexpr std::string_view kGiveBackBytes =
    "\x1b[?25h\x1b[0 q\x1b[?7h\x1b[?1l\x1b>\x1b[0m\x1b[?1049l";
constexpr std::string_view kKittyPop = "\x1b[<u";

// What the signal handlers need, prepared in advance so that they only call write(), tcsetattr()
// and the signal functions. Byte strings are double-buffered: a handler always sees a whole one.
struct ByteSlot {
  char bytes[2][160];
  volatile sig_atomic_t length[2] = {0, 0};
  volatile sig_atomic_t current = 0;

  void set(std::string_view s) {
    const int next = 1 - current;
    const size_t n = std::min(s.size(), sizeof bytes[next]);
    std::memcpy(bytes[next], s.data(), n);
    length[next] = static_cast<sig_atomic_t>(n);
    current = next;
  }
};

struct SignalReach {
  termios saved{};
  termios raw{};
  volatile sig_atomic_t taken = 0;  // the terminal is in our modes now
  volatile sig_atomic_t installed = 0;
  volatile sig_atomic_t resized = 0;
  volatile sig_atomic_t epoch = 0;
  ByteSlot give_back;
  ByteSlot take;
  int wake[2] = {-1, -1};
  // SIGTERM and SIGHUP: while deferring, the first one is only noted (and wakes the key wait)
  // so the editor can keep unsaved work before it ends; a second one ends at once.
  volatile sig_atomic_t defer_termination = 0;
  volatile sig_atomic_t termination = 0;
};

// The one place the signal handlers can reach.
SignalReach reach;

constexpr int kFatalSignals[] = {SIGTERM, SIGHUP, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
// Signals that would end the program too (with a core dump, or a write to a closed pipe): the
// terminal is given back before they do; a signal the parent set to be ignored stays ignored.
constexpr int kOtherEndingSignals[] = {SIGQUIT, SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ, SIGPIPE};
struct sigaction previous_fatal[std::size(kFatalSignals)];
struct sigaction previous_other[std::size(kOtherEndingSignals)];
struct sigaction previous_int, previous_winch, previous_tstp;

// The crash handlers run here, so that a stack overflow still gives the terminal back.
alignas(16) char crash_stack[64 * 1024];

void write_all_raw(const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(kOutput, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd pfd{kOutput, POLLOUT, 0};
        ::poll(&pfd, 1, 100);
        continue;
      }
      return;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
}

void write_slot(const ByteSlot& slot) {
  const int i = slot.current;
  write_all_raw(slot.bytes[i], static_cast<size_t>(slot.length[i]));
}

void wake_up() {
  if (reach.wake[1] >= 0) {
    const char b = 1;
    [[maybe_unused]] ssize_t r = ::write(reach.wake[1], &b, 1);
  }
}

// Async-signal-safe.
void give_back_now() {
  if (!reach.taken) return;
  reach.taken = 0;
  write_slot(reach.give_back);
  ::tcsetattr(kInput, TCSADRAIN, &reach.saved);
}

void take_now() {
  ::tcsetattr(kInput, TCSAFLUSH, &reach.raw);
  write_slot(reach.take);
  reach.taken = 1;
}

void on_fatal_signal(int sig) {
  const int saved_errno = errno;
  give_back_now();
  ::signal(sig, SIG_DFL);
  ::raise(sig);  // delivered with the default action once this handler returns
  errno = saved_errno;
}

void on_termination(int sig) {
  if (reach.defer_termination) {
    // A terminal hangs up once, but the kernel, the shell and the terminal's own program may
    // each say so: a hang-up is never the second signal that ends at once. Only a second
    // request to end (SIGTERM) is.
    if (reach.termination == 0 || sig == SIGHUP) {
      const int saved_errno = errno;
      if (reach.termination == 0) reach.termination = sig;
      wake_up();
      errno = saved_errno;
      return;
    }
  }
  on_fatal_signal(sig);
}

void on_interrupt(int) {
  const int saved_errno = errno;
  break_flag.store(true);
  wake_up();
  errno = saved_errno;
}

void on_resize(int) {
  const int saved_errno = errno;
  reach.resized = 1;
  wake_up();
  errno = saved_errno;
}

void on_stop(int) {
  const int saved_errno = errno;
  const bool was_taken = reach.taken;
  give_back_now();
  struct sigaction mine;
  ::sigaction(SIGTSTP, nullptr, &mine);
  ::signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  ::raise(SIGTSTP);  // stops here until continued
  ::sigaction(SIGTSTP, &mine, nullptr);
  if (was_taken) {
    take_now();
    reach.epoch = reach.epoch + 1;
    reach.resized = 1;
    wake_up();
  }
  errno = saved_errno;
}

void install(int sig, void (*handler)(int), int flags, struct sigaction* previous) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = flags;
  ::sigaction(sig, &sa, previous);
}

void at_exit_give_back() {
  give_back_now();
}

// Keeps an alternate stack that is already there (a sanitizer's, say).
void ensure_crash_stack() {
  stack_t current{};
  if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;
  stack_t mine{};
  mine.ss_sp = crash_stack;
  mine.ss_size = sizeof crash_stack;
  ::sigaltstack(&mine, nullptr);
}

// The wake pipe exists from the first time anyone asks for it, so that a key wait set up before
// open() still hears the signals.
int wake_pipe() {
  if (reach.wake[0] < 0 && ::pipe2(reach.wake, O_NONBLOCK | O_CLOEXEC) != 0) {
    reach.wake[0] = reach.wake[1] = -1;
  }
  return reach.wake[0];
}

}  // namespace

Terminal::~Terminal() {
  restore();
}

bool Terminal::open(std::string* error) {
  if (open_) return true;
  if (!::isatty(kInput) || !::isatty(kOutput)) {
    if (error) *error = "standard input and output must be a terminal";
    return false;
  }
  // Nothing is sent to a terminal that could not show the screen: it is left as it was.
  const std::string refusal =
      terminal_refusal(locale_codeset(), std::getenv("TERM"), terminfo_addresses_cursor);
  if (!refusal.empty()) {
    if (error) *error = refusal;
    return false;
  }
  if (::tcgetattr(kInput, &reach.saved) != 0) {
    if (error) *error = std::string("cannot read the terminal mode: ") + std::strerror(errno);
    return false;
  }
  reach.raw = reach.saved;
  ::cfmakeraw(&reach.raw);
  reach.raw.c_cc[VMIN] = 1;
  reach.raw.c_cc[VTIME] = 0;
  wake_pipe();
  kitty_pushed_ = false;
  update_restore_bytes();

  static bool at_exit_registered = false;
  if (!at_exit_registered) {
    std::atexit(at_exit_give_back);
    at_exit_registered = true;
  }
  ensure_crash_stack();
  for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
    const bool termination = kFatalSignals[i] == SIGTERM || kFatalSignals[i] == SIGHUP;
    install(kFatalSignals[i], termination ? on_termination : on_fatal_signal,
            termination ? 0 : SA_RESETHAND | SA_ONSTACK, &previous_fatal[i]);
  }
  for (size_t i = 0; i < std::size(kOtherEndingSignals); ++i) {
    ::sigaction(kOtherEndingSignals[i], nullptr, &previous_other[i]);
    if (previous_other[i].sa_handler == SIG_DFL && !(previous_other[i].sa_flags & SA_SIGINFO)) {
      install(kOtherEndingSignals[i], on_fatal_signal, SA_RESETHAND | SA_ONSTACK, nullptr);
    }
  }
  install(SIGINT, on_interrupt, SA_RESTART, &previous_int);
  install(SIGWINCH, on_resize, SA_RESTART, &previous_winch);
  install(SIGTSTP, on_stop, SA_RESTART, &previous_tstp);
  reach.installed = 1;

  take_now();
  open_ = true;
  suspended_ = false;
  return true;
}

void Terminal::restore() {
  if (!open_) return;
  give_back_now();
  for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
    ::sigaction(kFatalSignals[i], &previous_fatal[i], nullptr);
  }
  for (size_t i = 0; i < std::size(kOtherEndingSignals); ++i) {
    ::sigaction(kOtherEndingSignals[i], &previous_other[i], nullptr);
  }
  ::sigaction(SIGINT, &previous_int, nullptr);
  ::sigaction(SIGWINCH, &previous_winch, nullptr);
  ::sigaction(SIGTSTP, &previous_tstp, nullptr);
  reach.installed = 0;
  open_ = false;
  suspended_ = false;
  kitty_pushed_ = false;
}

void Terminal::suspend() {
  if (!open_ || suspended_) return;
  give_back_now();
  suspended_ = true;
}

void Terminal::resume() {
  if (!open_ || !suspended_) return;
  take_now();  // the take bytes include the kitty push when it was pushed
  suspended_ = false;
  reach.epoch = reach.epoch + 1;
}

int Terminal::wake_fd() const {
  return wake_pipe();
}

void Terminal::drain_wake() {
  char buffer[64];
  while (reach.wake[0] >= 0 && ::read(reach.wake[0], buffer, sizeof buffer) > 0) {
  }
}

bool Terminal::take_resized() {
  if (!reach.resized) return false;
  reach.resized = 0;
  return true;
}

uint64_t Terminal::epoch() const {
  return static_cast<uint64_t>(reach.epoch);
}

TerminalSize Terminal::size() const {
  winsize ws{};
  if (::ioctl(kOutput, TIOCGWINSZ, &ws) != 0 && ::ioctl(kInput, TIOCGWINSZ, &ws) != 0) return {};
  return {ws.ws_row, ws.ws_col};
}

void Terminal::write(std::string_view bytes) {
  if (!open_) return;
  write_all_raw(bytes.data(), bytes.size());
}

void Terminal::set_kitty_pushed(bool pushed, std::string_view push_bytes) {
  kitty_pushed_ = pushed;
  kitty_push_bytes_ = pushed ? std::string(push_bytes) : std::string();
  update_restore_bytes();
}

void Terminal::update_restore_bytes() {
  std::string give_back;
  if (kitty_pushed_) give_back += kKittyPop;
  give_back += kGiveBackBytes;
  reach.give_back.set(give_back);
  std::string take(kTakeBytes);
  if (kitty_pushed_) take += kitty_push_bytes_;
  reach.take.set(take);
}

bool Terminal::is_linux_console() const {
  char type = 0;
  return ::ioctl(kOutput, KDGKBTYPE, &type) == 0;
}

void Terminal::defer_termination(bool on) {
  reach.defer_termination = on ? 1 : 0;
}

int Terminal::termination_signal() const {
  return reach.termination;
}

}  // namespace tevo::platform
