/*
 * Runs a program in a tmux server of its own and works it from outside. The constructor makes a
 * temporary folder and starts a detached session there; after that, sending keys, reading the
 * screen and resizing are each a short-lived tmux client, started by run() and pointed at the
 * server's socket by tmux(). The program's exit status takes another way: a shell around the
 * program writes it to a file in the folder, which exit_status() reads. The waiting methods poll
 * these two sources until a time limit.
 */
#include "support/tmux_session.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

namespace tevo::test {
namespace {

// Runs argv directly (no shell); returns its standard output, and its exit status in *status.
std::string run(const std::vector<std::string>& argv, int* status) {
  int out[2];
  // Close-on-exec keeps stray pipe ends out of the child; the copy made at descriptor 1 loses the
  // flag and survives the exec.
  if (::pipe2(out, O_CLOEXEC) != 0) {
    if (status) *status = -1;
    return {};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // The tmux server must see SIGCHLD and default signals whatever the test runner blocks or
  // ignores, or it never learns how its program ended.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int sig : {SIGCHLD, SIGINT, SIGQUIT, SIGPIPE, SIGHUP, SIGTERM}) sigaddset(&defaults, sig);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  // Without these flags the mask and the default signals set above would be ignored.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int err = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string text;
  if (err == 0) {
    char buffer[4096];
    ssize_t n;
    // All output is read before waitpid: a child with more to say than the pipe holds would block
    // and never exit. The read ends when the write ends are closed, which is why the parent closed
    // its own first. A read broken off by a signal is tried again.
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
      if (n > 0) text.append(buffer, static_cast<size_t>(n));
    }
  }
  ::close(out[0]);
  int st = -1;
  if (err == 0) {
    while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal gives -1, the same as one that could not be started.
    st = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  if (status) *status = st;
  return text;
}

void sleep_ms(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

constexpr const char* kTarget = "tevo";

}  // namespace

bool TmuxSession::available() {
  int status = -1;
  // When tmux is not installed the status is not 0, whether the spawn itself fails or the child
  // does.
  run({"tmux", "-V"}, &status);
  return status == 0;
}

TmuxSession::TmuxSession(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         int columns, int rows) {
  char dir[] = "/tmp/tevo-tmux-XXXXXX";
  // Without a folder both paths stay empty and the destructor has nothing to undo.
  if (::mkdtemp(dir) == nullptr) return;
  dir_ = dir;
  socket_ = dir_ + "/socket";
  // One tmux call with ";" between the commands: by default a server without a session exits, so
  // separate calls would lose the options. They are set before the session so that its pane starts
  // with them. No status line leaves all the rows to the program, remain-on-exit keeps its last
  // screen readable, and escape-time 0 passes a lone ESC on without delay.
  std::vector<std::string> args = {"start-server",
                                   ";",
                                   "set-option",
                                   "-g",
                                   "status",
                                   "off",
                                   ";",
                                   "set-option",
                                   "-g",
                                   "remain-on-exit",
                                   "on",
                                   ";",
                                   "set-option",
                                   "-s",
                                   "escape-time",
                                   "0",
                                   ";",
                                   "new-session",
                                   "-d",
                                   "-s",
                                   kTarget,
                                   "-x",
                                   std::to_string(columns),
                                   "-y",
                                   std::to_string(rows)};
  // The programs refuse a terminal without UTF-8: a UTF-8 locale, whatever the test runner
  // has, unless the test names one.
  bool lang = false, lc = false;
  for (const auto& e : env) {
    lang |= e.rfind("LANG=", 0) == 0;
    lc |= e.rfind("LC_", 0) == 0;
  }
  if (!lang) args.insert(args.end(), {"-e", "LANG=C.UTF-8"});
  // LC_ALL and LC_CTYPE outrank LANG, and empty they count as unset, so that LANG decides. They
  // are left alone when the test names any LC_ variable.
  if (!lc) args.insert(args.end(), {"-e", "LC_ALL=", "-e", "LC_CTYPE="});
  for (const auto& e : env) {
    args.push_back("-e");
    args.push_back(e);
  }
  // A small shell wrapper records the exit status: tmux itself may never learn it when the
  // program's terminal closes first. The program's words are passed as arguments, never parsed.
  status_file_ = dir_ + "/status";
  // After the script, "sh" becomes $0 and the status file $1; shift then leaves the program and
  // its arguments in "$@". The status is written beside the file and moved into place, so a reader
  // finds no half-written number.
  args.insert(args.end(), {"--", "/bin/sh", "-c",
                           "f=$1; shift; \"$@\"; echo $? > \"$f.new\"; mv \"$f.new\" \"$f\"", "sh",
                           status_file_});
  args.insert(args.end(), argv.begin(), argv.end());
  int status = -1;
  tmux(args, &status);
  // This tells that tmux made the session, not that the program ran: a missing program shows later
  // as exit status 127.
  started_ = status == 0;
}

TmuxSession::~TmuxSession() {
  // The server goes first, as its socket lies in the folder removed next.
  if (!socket_.empty()) tmux({"kill-server"});
  if (!dir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
}

std::string TmuxSession::tmux(const std::vector<std::string>& args, int* status) const {
  // The separate socket and the empty configuration keep the user's own tmux sessions and settings
  // out of the test.
  std::vector<std::string> argv = {"tmux", "-S", socket_, "-f", "/dev/null"};
  argv.insert(argv.end(), args.begin(), args.end());
  return run(argv, status);
}

void TmuxSession::send_keys(const std::vector<std::string>& keys, int gap_ms) {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i > 0 && gap_ms > 0) sleep_ms(gap_ms);
    // Without -l tmux reads key names: "Enter" is the Enter key here, but five letters in
    // send_text().
    tmux({"send-keys", "-t", kTarget, keys[i]});
  }
}

void TmuxSession::send_text(std::string_view utf8, int gap_ms) {
  if (gap_ms <= 0) {
    tmux({"send-keys", "-t", kTarget, "-l", std::string(utf8)});
    return;
  }
  // Steps by whole characters, since part of one is not valid text: "６" is EF BC 96, and the two
  // bytes of the form 10xxxxxx after the first make n = 3.
  for (size_t i = 0; i < utf8.size();) {
    size_t n = 1;  // one whole UTF-8 character
    while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
    if (i > 0) sleep_ms(gap_ms);
    tmux({"send-keys", "-t", kTarget, "-l", std::string(utf8.substr(i, n))});
    i += n;
  }
}

void TmuxSession::send_bytes(std::string_view bytes) {
  std::vector<std::string> args = {"send-keys", "-t", kTarget, "-H"};
  // Unsigned, so that a byte from 80h up prints as two digits; a negative char would be widened to
  // eight and not fit `hex`.
  for (unsigned char b : bytes) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02x", b);
    args.emplace_back(hex);
  }
  tmux(args);
}

std::string TmuxSession::capture(bool attributes) const {
  std::vector<std::string> args = {"capture-pane", "-p", "-t", kTarget};
  if (attributes) args.push_back("-e");
  // Blank rows at the bottom are lost by the trimming below; rows() keeps them, so that an index
  // there is a screen row.
  std::string text = tmux(args);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

std::vector<std::string> TmuxSession::rows() const {
  // One line a row, each ended by '\n', all rows of the pane.
  const std::string text = tmux({"capture-pane", "-p", "-t", kTarget});
  std::vector<std::string> out;
  size_t start = 0;
  // An empty line is kept as an empty row: "a\n\nb\n" gives "a", "" and "b".
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    out.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) out.push_back(text.substr(start));
  return out;
}

bool TmuxSession::wait_until(const std::function<bool(const std::string&)>& done,
                             int timeout_ms) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (true) {
    // The screen is looked at before the clock, so a limit of 0 still gets one look.
    if (done(capture())) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    sleep_ms(20);
  }
}

bool TmuxSession::wait_for_text(std::string_view text, int timeout_ms) const {
  // Rows are joined by '\n', so text that runs on over two rows is not found.
  return wait_until([&](const std::string& s) { return s.find(text) != std::string::npos; },
                    timeout_ms);
}

std::pair<int, int> TmuxSession::cursor() const {
  // Column and row count from 0; -1 stays when tmux gives no answer.
  int x = -1, y = -1;
  std::sscanf(tmux({"display-message", "-p", "-t", kTarget, "#{cursor_x} #{cursor_y}"}).c_str(),
              "%d %d", &x, &y);
  return {x, y};
}

bool TmuxSession::ended() const {
  return exit_status() >= 0;
}

int TmuxSession::exit_status() const {
  std::FILE* f = std::fopen(status_file_.c_str(), "r");
  // No file yet means that the program still runs, and ended() relies on this -1. A program killed
  // by a signal still counts as ended, as the shell reports 128 plus the signal: 143 for SIGTERM.
  if (f == nullptr) return -1;
  int status = -1;
  if (std::fscanf(f, "%d", &status) != 1) status = -1;
  std::fclose(f);
  return status;
}

bool TmuxSession::wait_ended(int timeout_ms) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!ended()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    sleep_ms(20);
  }
  return true;
}

void TmuxSession::resize(int columns, int rows) {
  // The program learns of the new size by SIGWINCH, so its redraw may come after this returns;
  // wait for it before reading the screen.
  tmux({"resize-window", "-t", kTarget, "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

}  // namespace tevo::test
