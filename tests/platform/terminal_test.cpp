/*
 * Checks that Terminal takes over a terminal, reports signals through a pollable descriptor, and
 * gives the terminal back however the process ends. All tests but the first need TEVO_HAVE_VTERM
 * and run a child function on a VtermTerminal. The child opens its Terminal, prints a marker with
 * say() and blocks; the parent waits for that marker before it sends keys, signals or a new size,
 * then judges the screen, the raw output and the exit status. The child reports only by printed
 * lines and exit codes, 10 standing for a failed set-up.
 */
#include "platform/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/break_flag.h"
#include "platform/linux_speaker.h"
#include "support/vterm_terminal.h"

namespace tevo::platform {
namespace {

TEST(TerminalTest, RefusesWhatIsNotATerminal) {
  // Descriptors 0 and 1 are replaced in a forked child, so the test runner keeps its own. The
  // child exits with 0 only if open() fails, fills in a reason and leaves the object closed; _exit
  // skips the exit handlers and buffered output inherited from the runner.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    Terminal t;
    std::string error;
    ::_exit(!t.open(&error) && !error.empty() && !t.is_open() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

#if TEVO_HAVE_VTERM

using test::VtermTerminal;

// Child side helpers: the child may not use gtest, only plain calls.
char read_byte() {
  char b = 0;
  // Tries again when a signal interrupts the read, so one byte typed by the parent is what lets
  // the child go on.
  while (::read(0, &b, 1) != 1) {
  }
  return b;
}

bool wait_wake(const Terminal& t, int ms) {
  pollfd pfd{t.wake_fd(), POLLIN, 0};
  int r;
  do r = ::poll(&pfd, 1, ms);  // a signal interrupts the poll after filling the pipe
  while (r < 0 && errno == EINTR);
  // False means the time ran out, which the callers print as woke=0.
  return r == 1;
}

// Sends its own carriage return, so the next line starts at the left edge even while the terminal
// does not translate newlines.
void say(Terminal& t, const std::string& s) {
  t.write(s + "\r\n");
}

TEST(TerminalTest, RawModeAlternateScreenAndBackAgain) {
  VtermTerminal term;
  ASSERT_TRUE(term.start_function([] {
    termios before{}, after{};
    ::tcgetattr(0, &before);
    Terminal t;
    if (!t.open()) return 10;
    say(t, "ready");
    std::string got;
    for (int i = 0; i < 4; ++i) {
      char hex[8];
      // Without the cast a byte above 0x7F could be sign-extended and print as eight digits. Byte
      // 0x03 gives "03 ", and four such pieces make the line the parent waits for.
      std::snprintf(hex, sizeof hex, "%02X ", static_cast<unsigned char>(read_byte()));
      got += hex;
    }
    say(t, got);
    read_byte();
    t.restore();
    t.restore();  // twice is harmless
    ::tcgetattr(0, &after);
    // Compares the four flag words; the control characters in c_cc are not part of the check.
    const bool same = before.c_iflag == after.c_iflag && before.c_oflag == after.c_oflag &&
                      before.c_lflag == after.c_lflag && before.c_cflag == after.c_cflag;
    const char* text = same ? "mode restored\n" : "mode differs\n";
    return ::write(1, text, std::strlen(text)) > 0 ? 0 : 11;
  }));
  ASSERT_TRUE(term.wait_for_text("ready"));
  EXPECT_TRUE(term.alt_screen());
  EXPECT_FALSE(term.cursor_visible());
  // In the normal line mode these would interrupt, stop and restart output, and suspend, and
  // read_byte() would not see them.
  term.send("\x03\x13\x11\x1a");  // CTRL+C, S, Q, Z arrive as bytes
  EXPECT_TRUE(term.wait_for_text("03 13 11 1A"));
  term.send("q");
  int status = 0;
  ASSERT_TRUE(term.wait_exit(5000, &status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(term.wait_for_text("mode restored")) << term.text();
  EXPECT_FALSE(term.alt_screen());
  EXPECT_TRUE(term.cursor_visible());
}

// Never true; keeps the compiler from seeing an endless recursion.
volatile int recursion_stop = -1;

int overflow_the_stack(int depth) {
  // Each call takes at least 512 bytes, so an 8 MiB stack is gone after at most 16384 calls. The
  // volatile access and the addition after the call keep the frames from being folded into a loop.
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  if (depth == recursion_stop) return 0;
  return overflow_the_stack(depth + 1) + frame[0];
}

// With the default action for SIGPIPE this does not return. A result of 14 means the write failed
// and the process lived on, 15 that the write went through.
int write_to_a_closed_pipe() {
  int p[2];
  if (::pipe(p) != 0) return 13;
  ::close(p[0]);
  return ::write(p[1], "x", 1) < 0 ? 14 : 15;
}

TEST(TerminalTest, EveryWayOutGivesTheTerminalBack) {
  // Says who causes the death: the parent with kill(), or the child by raise(), by endless
  // recursion or by writing to a pipe without a reader.
  enum How { from_outside, raised, stack_overflow, closed_pipe };
  const struct {
    int sig;
    How how;
  } cases[] = {
      {SIGTERM, from_outside},   {SIGHUP, from_outside}, {SIGQUIT, from_outside},
      {SIGSEGV, raised},         {SIGABRT, raised},      {SIGBUS, raised},
      {SIGFPE, raised},          {SIGILL, raised},       {SIGXFSZ, raised},
      {SIGSEGV, stack_overflow}, {SIGPIPE, closed_pipe},
  };
  for (const auto& c : cases) {
    const int sig = c.sig;
    const How how = c.how;
    SCOPED_TRACE(testing::Message() << strsignal(sig) << " " << how);
    VtermTerminal term;
    ASSERT_TRUE(term.start_function([sig, how] {
      rlimit no_core{0, 0};
      ::setrlimit(RLIMIT_CORE, &no_core);
      Terminal t;
      if (!t.open()) return 10;
      t.write("\x1b[>15u");
      t.set_kitty_pushed(true);
      say(t, "ready");
      if (how == from_outside) {
        while (true) ::pause();
      }
      // Holds the child until the parent has seen the alternate screen; dying earlier would race
      // with that check.
      read_byte();
      if (how == stack_overflow) return overflow_the_stack(0);
      if (how == closed_pipe) return write_to_a_closed_pipe();
      ::raise(sig);
      // Reached only if the raised signal did not end the process, which then shows as an exit
      // instead of a death by signal.
      return 12;
    }));
    ASSERT_TRUE(term.wait_for_text("ready"));
    EXPECT_TRUE(term.alt_screen());
    if (how == from_outside) {
      ::kill(term.pid(), sig);
    } else {
      term.send("x");
    }
    int status = 0;
    ASSERT_TRUE(term.wait_exit(10000, &status));
    // The process must die of the signal itself, not exit with a code, so that whoever waits for
    // it learns the true cause.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    EXPECT_FALSE(term.alt_screen());
    EXPECT_TRUE(term.cursor_visible());
    const std::string& out = term.output();
    // The last pop is the one that counts. The kitty protocol keeps separate flag stacks for the
    // main and the alternate screen, so a pop sent after leaving the alternate screen would miss
    // the flags pushed there.
    const size_t pop = out.rfind("\x1b[<u");
    ASSERT_NE(pop, std::string::npos);
    EXPECT_LT(pop, out.rfind("\x1b[?1049l"));  // the kitty flags go first
    EXPECT_LT(out.rfind("\x1b[>15u"), pop);
  }
}

// The first SIGTERM or SIGHUP is noted; a second request to end (SIGTERM) ends at once. A
// hang-up never does: the kernel, the shell and the terminal's program may each send one when a
// window closes, and the editor must go on keeping the work.
TEST(TerminalTest, DeferredTerminationIsNotedOnceAndASecondRequestEndsAtOnce) {
  struct Case {
    int first;
    std::vector<int> ignored;  // further signals that change nothing
  } cases[] = {
      {SIGTERM, {}},
      {SIGHUP, {}},
      {SIGHUP, {SIGHUP, SIGHUP}},
      {SIGTERM, {SIGHUP}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(strsignal(c.first));
    VtermTerminal term;
    ASSERT_TRUE(term.start_function([] {
      Terminal t;
      if (!t.open()) return 10;
      t.defer_termination(true);
      say(t, "ready " + std::to_string(t.termination_signal()));
      // The signal has to end this wait through the wake descriptor; termination_signal() then
      // changes from 0 to its number, such as 15 for SIGTERM.
      const bool woke = wait_wake(t, 5000);
      t.drain_wake();
      say(t, "woke=" + std::to_string(woke) + " noted=" + std::to_string(t.termination_signal()));
      while (true) ::pause();
    }));
    ASSERT_TRUE(term.wait_for_text("ready 0"));
    ::kill(term.pid(), c.first);
    EXPECT_TRUE(term.wait_for_text("woke=1 noted=" + std::to_string(c.first))) << term.text();
    // Each extra signal gets 200 ms in which the child must not end. In the third case it outlives
    // three hang-ups in all before the SIGTERM below ends it.
    for (const int sig : c.ignored) {
      ::kill(term.pid(), sig);
      EXPECT_FALSE(term.wait_exit(200)) << "ended by " << strsignal(sig);
    }
    EXPECT_TRUE(term.alt_screen());  // still running, the terminal still taken
    ::kill(term.pid(), SIGTERM);
    int status = 0;
    ASSERT_TRUE(term.wait_exit(5000, &status));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_FALSE(term.alt_screen());
    EXPECT_TRUE(term.cursor_visible());
  }
}

TEST(TerminalTest, AnIgnoredPipeSignalStaysIgnored) {
  VtermTerminal term;
  ASSERT_TRUE(term.start_function([] {
    ::signal(SIGPIPE, SIG_IGN);
    // Opened after SIGPIPE was set to be ignored, because the point is that open() leaves such a
    // setting alone.
    Terminal t;
    if (!t.open()) return 10;
    const int result = write_to_a_closed_pipe();
    say(t, "write result " + std::to_string(result));
    read_byte();
    return 0;
  }));
  EXPECT_TRUE(term.wait_for_text("write result 14")) << term.text();  // EPIPE, not the end
  term.send("x");
  int status = 0;
  ASSERT_TRUE(term.wait_exit(5000, &status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(TerminalTest, InterruptSetsTheBreakFlagAndResizeWakesTheWait) {
  VtermTerminal term;
  ASSERT_TRUE(term.start_function([] {
    Terminal t;
    const int wake = t.wake_fd();  // asked for before the terminal is taken
    if (!t.open() || t.wake_fd() != wake) return 10;
    break_flag = false;
    say(t, "ready");
    const bool woke = wait_wake(t, 5000);
    // Emptied before the next wait, or the byte left by SIGINT would end that wait before any
    // resize.
    t.drain_wake();
    say(t, std::string("interrupt woke=") + (woke ? "1" : "0") + " break=" +
               (break_flag.load() ? "1" : "0") + " resized=" + (t.take_resized() ? "1" : "0"));
    const bool woke_again = wait_wake(t, 5000);
    t.drain_wake();
    const TerminalSize s = t.size();
    // Taken in a statement of its own because asking clears the mark: the call inside the message
    // below must then give 0, and the operands of + have no fixed order.
    const bool resized = t.take_resized();
    say(t, "winch woke=" + std::to_string(woke_again) + " resized=" + std::to_string(resized) +
               " again=" + std::to_string(t.take_resized()) + " size=" + std::to_string(s.rows) +
               "x" + std::to_string(s.columns));
    read_byte();
    return 0;
  }));
  ASSERT_TRUE(term.wait_for_text("ready"));
  ::kill(term.pid(), SIGINT);
  EXPECT_TRUE(term.wait_for_text("interrupt woke=1 break=1 resized=0")) << term.text();
  // Sent only after the interrupt line has appeared, so the two wake-ups cannot merge into one.
  term.resize(30, 100);
  EXPECT_TRUE(term.wait_for_text("winch woke=1 resized=1 again=0 size=30x100")) << term.text();
  term.send("x");
  int status = 0;
  ASSERT_TRUE(term.wait_exit(5000, &status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(TerminalTest, SuspendGivesBackAndResumeTakesAgainWithTheKittyFlags) {
  VtermTerminal term;
  ASSERT_TRUE(term.start_function([] {
    Terminal t;
    if (!t.open()) return 10;
    t.write("\x1b[>11u");
    // Hands over the push sequence as well, so that resume() can send the same flags again.
    t.set_kitty_pushed(true, "\x1b[>11u");
    const uint64_t epoch = t.epoch();
    t.suspend();
    ::write(1, "other program\r\n", 15);
    t.resume();
    say(t, "epoch moved=" + std::to_string(t.epoch() != epoch));
    read_byte();
    return 0;
  }));
  ASSERT_TRUE(term.wait_for_text("epoch moved=1"));
  EXPECT_TRUE(term.alt_screen());
  EXPECT_FALSE(term.cursor_visible());
  // Looked at while the child still waits in read_byte(), before its exit adds another restore.
  // The first matches therefore belong to suspend() and the last to resume(): pop, leave the
  // alternate screen, other program, enter it again, push.
  const std::string& out = term.output();
  const size_t other = out.find("other program");
  ASSERT_NE(other, std::string::npos);
  EXPECT_LT(out.find("\x1b[<u"), out.find("\x1b[?1049l"));
  EXPECT_LT(out.find("\x1b[?1049l"), other);
  EXPECT_GT(out.rfind("\x1b[?1049h"), other);
  EXPECT_GT(out.rfind("\x1b[>11u"), out.rfind("\x1b[?1049h"));
  term.send("x");
  ASSERT_TRUE(term.wait_exit());
  EXPECT_FALSE(term.alt_screen());
}

TEST(TerminalTest, SpeakerRingsTheTerminalBellAndTonesNeverHoldLong) {
  VtermTerminal term;
  ASSERT_TRUE(term.start_function([] {
    Terminal t;
    if (!t.open()) return 10;
    LinuxSpeaker speaker(t);
    speaker.beep();
    speaker.beep();
    speaker.tone(1000, 60000);  // a pseudo-terminal has no tones; a long one is cut short
    speaker.tone(0, 60000);     // silence keeps its time, within the limit
    say(t, "tones done");
    read_byte();
    return 0;
  }));
  // The two tones ask for 120 seconds together, so seeing this line within 10 shows that both were
  // cut.
  ASSERT_TRUE(term.wait_for_text("tones done", 10000)) << term.text();
  // Two beeps give two bells; the tones must add none.
  EXPECT_EQ(term.bells(), 2);
  term.send("x");
  ASSERT_TRUE(term.wait_exit());
}

#else
TEVO_SKIPPED_WITHOUT_VTERM(TerminalTest)
#endif

}  // namespace
}  // namespace tevo::platform
