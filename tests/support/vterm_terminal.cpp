/*
 * Joins a libvterm screen to an optional child process on a pseudo-terminal, so that tests can
 * look at what a terminal would show. Bytes reach the emulator through feed(), called by a test or
 * by pump(), which drains the master side; libvterm's answers come back through output_callback.
 * The child is read only while pump() runs, directly or inside the wait methods, so the screen
 * stands still between those calls. Cell, row and text queries read libvterm's current screen,
 * while cursor look, alternate screen and bell count are kept in fields set by callbacks.
 */
#include "support/vterm_terminal.h"

#include "platform/utf8.h"

#if TEVO_HAVE_VTERM

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace tevo::test {

// A friend of VtermTerminal, so that these plain functions, which libvterm calls with the object
// as `user`, can write its private fields.
struct VtermCallbacks {
  static int settermprop(VTermProp prop, VTermValue* val, void* user) {
    auto* t = static_cast<VtermTerminal*>(user);
    switch (prop) {
      case VTERM_PROP_CURSORVISIBLE:
        t->cursor_visible_ = val->boolean;
        break;
      case VTERM_PROP_CURSORBLINK:
        t->cursor_blink_ = val->boolean;
        break;
      case VTERM_PROP_CURSORSHAPE:
        t->cursor_shape_ = val->number;
        break;
      case VTERM_PROP_ALTSCREEN:
        t->alt_screen_ = val->boolean;
        break;
      default:
        break;
    }
    // Non-zero tells libvterm that the event was handled.
    return 1;
  }
  static int bell(void* user) {
    ++static_cast<VtermTerminal*>(user)->bells_;
    return 1;
  }
};

namespace {

using platform::append_code_point;

// A child starts with the signals as a program normally finds them, whatever the test runner
// blocks or ignores.
void reset_signals() {
  // Blocked and ignored signals survive exec, and start_function does not exec at all, so both the
  // mask and the handlers are put back by hand.
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int sig : {SIGCHLD, SIGINT, SIGQUIT, SIGPIPE, SIGHUP, SIGTERM, SIGTSTP})
    ::signal(sig, SIG_DFL);
}

// The child's terminal is an xterm in a UTF-8 locale, whatever the test runner has: the programs
// refuse a terminal that cannot show their screen.
void as_utf8_terminal() {
  ::setenv("TERM", "xterm-256color", 1);
  ::setenv("LANG", "C.UTF-8", 1);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_CTYPE");
}

// The entries go by position in libvterm's struct: settermprop is the fourth and bell the fifth. A
// null entry means that event is not reported.
const VTermScreenCallbacks kScreenCallbacks = {
    nullptr, nullptr, nullptr, VtermCallbacks::settermprop, VtermCallbacks::bell,
    nullptr, nullptr, nullptr,
};

using Clock = std::chrono::steady_clock;

}  // namespace

VtermTerminal::VtermTerminal(int rows, int columns) : rows_(rows), columns_(columns) {
  vt_ = vterm_new(rows, columns);
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(vt_, &VtermTerminal::output_callback, this);
  screen_ = vterm_obtain_screen(vt_);
  // The callbacks go in before the reset, so that the cursor properties it sets reach the fields.
  vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
  // Without this libvterm has no second buffer to switch to, and alt_screen_ would stay false.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

VtermTerminal::~VtermTerminal() {
  // Kills and reaps the child first, so that no process outlives the object. vterm_free also frees
  // the screen, which is why screen_ is not released separately.
  kill();
  if (master_ >= 0) ::close(master_);
  vterm_free(vt_);
}

void VtermTerminal::output_callback(const char* s, size_t len, void* user) {
  auto* t = static_cast<VtermTerminal*>(user);
  // The open master decides where an answer goes: to the child, or into replies_ for
  // take_replies(). After close_terminal() answers collect in replies_ again.
  if (t->master_ >= 0) {
    t->send(std::string_view(s, len));
  } else {
    t->replies_.append(s, len);
  }
}

void VtermTerminal::feed(std::string_view bytes) {
  vterm_input_write(vt_, bytes.data(), bytes.size());
  vterm_screen_flush_damage(screen_);
}

std::string VtermTerminal::take_replies() {
  std::string r;
  r.swap(replies_);
  return r;
}

// Only a failed fork, an empty argv or an earlier child gives false. If the program cannot be
// executed, start still returns true and the child ends with exit code 127, seen through
// wait_exit. As pid_ is never cleared, one object runs one child in its life.
bool VtermTerminal::start(const std::vector<std::string>& argv,
                          const std::vector<std::string>& env) {
  if (argv.empty() || pid_ > 0) return false;
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows_);
  ws.ws_col = static_cast<unsigned short>(columns_);
  int master = -1;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, &ws);
  if (pid < 0) return false;
  if (pid == 0) {
    reset_signals();
    as_utf8_terminal();
    // Comes after as_utf8_terminal, so an entry in `env` can replace TERM or LANG. putenv keeps
    // the pointer, and the strings live until exec.
    for (const auto& e : env) ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  master_ = master;
  pid_ = pid;
  exited_ = false;
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  return true;
}

// The body works on a forked copy of memory, so nothing it changes is seen by the test except its
// terminal output and exit status. _exit skips atexit handlers and stdio flushing, so the body
// must flush what it buffers.
bool VtermTerminal::start_function(const std::function<int()>& body) {
  if (pid_ > 0) return false;
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows_);
  ws.ws_col = static_cast<unsigned short>(columns_);
  int master = -1;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, &ws);
  if (pid < 0) return false;
  if (pid == 0) {
    reset_signals();
    as_utf8_terminal();
    ::_exit(body());
  }
  master_ = master;
  pid_ = pid;
  exited_ = false;
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  return true;
}

// The master is non-blocking, so a write may take only part: of 10 bytes it may accept 4, and the
// loop goes on with the other 6. A full queue is polled for up to 50 ms and tried again; other
// errors drop the rest.
void VtermTerminal::send(std::string_view bytes) {
  while (master_ >= 0 && !bytes.empty()) {
    const ssize_t n = ::write(master_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd pfd{master_, POLLOUT, 0};
        ::poll(&pfd, 1, 50);
        continue;
      }
      return;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void VtermTerminal::pump(int timeout_ms) {
  if (master_ < 0) return;
  pollfd pfd{master_, POLLIN, 0};
  // The timeout covers only the wait for the first bytes; after that the loop takes whatever is
  // ready and stops at EAGAIN.
  if (::poll(&pfd, 1, timeout_ms) <= 0) return;
  char buffer[4096];
  while (true) {
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) break;  // EAGAIN, or EIO once the child has gone
    const std::string_view chunk(buffer, static_cast<size_t>(n));
    output_.append(chunk);
    if (on_output) on_output(chunk);
    feed(chunk);
  }
}

bool VtermTerminal::wait_until(const std::function<bool()>& done, int timeout_ms) {
  const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!done()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) return done();
    // Waits in slices of at most 20 ms, so that a condition that does not depend on output is also
    // checked regularly.
    pump(static_cast<int>(std::min<long>(left.count(), 20)));
  }
  return true;
}

bool VtermTerminal::wait_for_text(std::string_view text, int timeout_ms) {
  // Rows are joined by '\n', so text that wraps onto the next row is not found.
  return wait_until([&] { return this->text().find(text) != std::string::npos; }, timeout_ms);
}

// The status is the raw one from waitpid, to be read with WIFEXITED and the like. Once the child
// has been reaped, by an earlier call or by kill(), the stored status is returned at once.
bool VtermTerminal::wait_exit(int timeout_ms, int* status) {
  if (pid_ <= 0) return false;
  const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!exited_) {
    // Keeps emptying the terminal, since a child blocked on a full one could never exit.
    pump(0);
    const pid_t r = ::waitpid(pid_, &status_, WNOHANG);
    if (r == pid_) {
      exited_ = true;
      // Picks up what the child wrote between the last pump and its end.
      pump(0);
      break;
    }
    if (Clock::now() >= end) return false;
    pump(10);
  }
  if (status) *status = status_;
  return true;
}

void VtermTerminal::kill() {
  // A reaped pid may be reused by the system, so it must not be signalled again.
  if (pid_ <= 0 || exited_) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, &status_, 0);
  exited_ = true;
}

void VtermTerminal::close_terminal() {
  if (master_ >= 0) ::close(master_);
  // With -1 here pump and send do nothing, but pid_ stays, so wait_exit and kill still work.
  master_ = -1;
}

void VtermTerminal::resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  // The emulator changes size before the child is told, so the redraw lands on a screen of the new
  // size.
  vterm_set_size(vt_, rows, columns);
  if (master_ >= 0) {
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(columns);
    ::ioctl(master_, TIOCSWINSZ, &ws);
  }
}

VtermCell VtermTerminal::cell(int row, int column) const {
  VtermCell out;
  VTermScreenCell c{};
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_ ||
      !vterm_screen_get_cell(screen_, VTermPos{row, column}, &c)) {
    // A position outside the screen gives a default cell with empty text and width 1, so row() of
    // such a row is "".
    return out;
  }
  if (c.chars[0] == static_cast<uint32_t>(-1)) {
    out.width = 0;  // right half of a wide character
  } else if (c.chars[0] == 0) {
    out.text.assign(1, ' ');
  } else {
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i] != 0; ++i) {
      append_code_point(out.text, c.chars[i]);
    }
  }
  // Keeps the 0 set above for the right half of a wide character.
  if (out.width != 0) out.width = c.width;
  if (VTERM_COLOR_IS_DEFAULT_FG(&c.fg)) {
    out.fg = -1;
  } else if (VTERM_COLOR_IS_INDEXED(&c.fg)) {
    out.fg = c.fg.indexed.idx;
  } else {
    // Marks a direct RGB colour, which has no palette index.
    out.fg = -2;
  }
  if (VTERM_COLOR_IS_DEFAULT_BG(&c.bg)) {
    out.bg = -1;
  } else if (VTERM_COLOR_IS_INDEXED(&c.bg)) {
    out.bg = c.bg.indexed.idx;
  } else {
    out.bg = -2;
  }
  out.reverse = c.attrs.reverse;
  out.blink = c.attrs.blink;
  out.underline = c.attrs.underline != 0;
  out.bold = c.attrs.bold;
  return out;
}

std::string VtermTerminal::row(int r) const {
  std::string s;
  for (int c = 0; c < columns_;) {
    const VtermCell cl = cell(r, c);
    s += cl.text;
    // Steps over the right half: a character of width 2 at column 0 leads on to column 2. The
    // minimum of 1 keeps the loop moving if a cell reports width 0.
    c += std::max(1, cl.width);
  }
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string VtermTerminal::text() const {
  std::string s;
  // Blank rows stay as empty lines, so 25 rows always give 24 newlines and a line's index is its
  // screen row.
  for (int r = 0; r < rows_; ++r) {
    if (r > 0) s += '\n';
    s += row(r);
  }
  return s;
}

int VtermTerminal::cursor_row() const {
  VTermPos p;
  // The position is asked of libvterm's state layer each time, counted from 0, as no callback
  // records it.
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &p);
  return p.row;
}

int VtermTerminal::cursor_column() const {
  VTermPos p;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &p);
  return p.col;
}

}  // namespace tevo::test

#endif
