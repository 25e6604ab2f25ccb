#include "shell/run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "editor/editor.h"
#include "files/critical_error.h"
#include "serial/link_startup.h"
#include "ui/messages.h"

extern char** environ;

namespace tevo {
namespace {

// The program's file: argv[0] itself when it holds a slash, else the first executable file of
// that name in a directory of PATH. `error` says why there is none.
std::optional<std::string> program_file(const std::string& name, int& error) {
  error = ENOENT;
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  for (;;) {
    const size_t colon = dirs.find(':');
    std::string candidate(dirs.substr(0, colon));
    if (candidate.empty()) candidate = ".";
    candidate += '/';
    candidate += name;
    struct stat st {};
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
      error = EACCES;
    }
    if (colon == std::string_view::npos) return std::nullopt;
    dirs.remove_prefix(colon + 1);
  }
}

// The editor's environment with the run's own entries in place of those of the same name.
std::vector<std::string> environment_for(const ProgramRun& run) {
  std::vector<std::string> env;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    const std::string_view entry(*e);
    const std::string_view name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const std::string& extra : run.extra_environment) {
      if (std::string_view(extra).substr(0, extra.find('=')) == name) replaced = true;
    }
    if (!replaced) env.emplace_back(entry);
  }
  env.insert(env.end(), run.extra_environment.begin(), run.extra_environment.end());
  return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  out.reserve(strings.size() + 1);
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Makes `group` the terminal's foreground process group, from the foreground or not.
void hand_terminal(int fd, pid_t group) {
  sigset_t ttou, saved;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  ::sigprocmask(SIG_BLOCK, &ttou, &saved);
  ::tcsetpgrp(fd, group);
  ::sigprocmask(SIG_SETMASK, &saved, nullptr);
}

// The last line written on the report pipe (the program has ended: what it wrote is there).
std::optional<std::string> last_reported_line(int fd) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  std::string all;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    all.append(buffer, static_cast<size_t>(n));
  }
  while (!all.empty() && all.back() == '\n') all.pop_back();
  if (all.empty()) return std::nullopt;
  const size_t start = all.rfind('\n');
  return start == std::string::npos ? all : all.substr(start + 1);
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void start_child(const ProgramRun& run, const char* file, char* const* args,
                              char* const* envp, int status_fd, int report_fd) {
  ::setpgid(0, 0);
  if (run.terminal_fd >= 0) {
    ::signal(SIGTTOU, SIG_IGN);
    ::tcsetpgrp(run.terminal_fd, ::getpid());
  }
  // The signals the editor keeps to itself go back to their defaults for the program.
  for (int sig : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE, SIGCHLD, SIGWINCH}) {
    ::signal(sig, SIG_DFL);
  }
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  if (report_fd >= 0) {
    if (report_fd == kDirectoryReportFd) {
      ::fcntl(report_fd, F_SETFD, 0);
    } else {
      ::dup2(report_fd, kDirectoryReportFd);
    }
  }
  ::execve(file, args, envp);
  const int error = errno;
  [[maybe_unused]] ssize_t w = ::write(status_fd, &error, sizeof error);
  ::_exit(127);
}

}  // namespace

ProgramOutcome run_program(const ProgramRun& run) {
  ProgramOutcome out;
  if (run.argv.empty()) {
    out.status = ENOENT;
    return out;
  }
  int error = 0;
  const std::optional<std::string> file = program_file(run.argv[0], error);
  if (!file) {
    out.status = error;
    return out;
  }
  // Everything the child needs is made before the fork.
  std::vector<std::string> argv = run.argv;
  std::vector<std::string> env = environment_for(run);
  std::vector<char*> args = pointers(argv), envp = pointers(env);
  int status_pipe[2];
  if (::pipe2(status_pipe, O_CLOEXEC) != 0) {
    out.status = errno;
    return out;
  }
  int report_pipe[2] = {-1, -1};
  if (run.report_directory && ::pipe2(report_pipe, O_CLOEXEC) != 0) report_pipe[0] = -1;
  termios handed{};
  const bool have_mode = run.terminal_fd >= 0 && ::tcgetattr(run.terminal_fd, &handed) == 0;
  const pid_t foreground = run.terminal_fd >= 0 ? ::tcgetpgrp(run.terminal_fd) : -1;

  // The keyboard's signals are the program's: until it has the terminal, and while it runs,
  // the editor does not take them for itself.
  struct sigaction ignore {
  }, saved_int{}, saved_quit{}, saved_tstp{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGINT, &ignore, &saved_int);
  ::sigaction(SIGQUIT, &ignore, &saved_quit);
  ::sigaction(SIGTSTP, &ignore, &saved_tstp);
  const auto restore_signals = [&] {
    ::sigaction(SIGINT, &saved_int, nullptr);
    ::sigaction(SIGQUIT, &saved_quit, nullptr);
    ::sigaction(SIGTSTP, &saved_tstp, nullptr);
  };

  const pid_t pid = ::fork();
  if (pid == 0) {
    start_child(run, file->c_str(), args.data(), envp.data(), status_pipe[1], report_pipe[1]);
  }
  const int fork_error = errno;
  ::close(status_pipe[1]);
  if (report_pipe[1] >= 0) ::close(report_pipe[1]);
  if (pid < 0) {
    restore_signals();
    ::close(status_pipe[0]);
    if (report_pipe[0] >= 0) ::close(report_pipe[0]);
    out.status = fork_error;
    return out;
  }
  // Both sides set the group and the foreground, whichever runs first.
  ::setpgid(pid, pid);
  if (run.terminal_fd >= 0) hand_terminal(run.terminal_fd, pid);

  int exec_error = 0;
  ssize_t got;
  while ((got = ::read(status_pipe[0], &exec_error, sizeof exec_error)) < 0 && errno == EINTR) {
  }
  ::close(status_pipe[0]);

  int status = 0;
  for (;;) {
    if (::waitpid(pid, &status, WUNTRACED) < 0) {
      if (errno == EINTR) continue;
      status = -1;
      break;
    }
    if (!WIFSTOPPED(status)) break;
    // Stopped from its terminal: it gets the terminal again and goes on.
    if (run.terminal_fd >= 0) hand_terminal(run.terminal_fd, pid);
    ::kill(-pid, SIGCONT);
  }
  if (foreground > 0) hand_terminal(run.terminal_fd, foreground);
  // A program that left the terminal raw or without echo does not leave it so.
  if (have_mode) ::tcsetattr(run.terminal_fd, TCSANOW, &handed);
  restore_signals();

  if (report_pipe[0] >= 0) {
    out.directory = last_reported_line(report_pipe[0]);
    ::close(report_pipe[0]);
  }
  if (got == static_cast<ssize_t>(sizeof exec_error)) {
    out.end = ProgramOutcome::End::not_started;
    out.status = exec_error;
  } else if (status != -1 && WIFEXITED(status)) {
    out.end = ProgramOutcome::End::exited;
    out.status = WEXITSTATUS(status);
  } else if (status != -1 && WIFSIGNALED(status)) {
    out.end = ProgramOutcome::End::killed;
    out.status = WTERMSIG(status);
  } else {
    out.end = ProgramOutcome::End::not_started;
    out.status = ECHILD;
  }
  return out;
}

int run_program(const std::vector<std::string>& argv) {
  const ProgramOutcome out = run_program(ProgramRun{.argv = argv});
  return out.end == ProgramOutcome::End::exited ? out.status : -1;
}

ProgramOutcome run_handed_over(Editor& ed, ProgramRun run, bool pause, const std::string& preface) {
  platform::Session* session = ed.platform.session;
  suspend_display_link(ed);
  if (session != nullptr) {
    session->suspend();
    run.terminal_fd = session->terminal_fd();
    if (!preface.empty()) session->write(preface);
  }
  ProgramOutcome out = run_program(run);
  if (pause) {
    // What the program wrote is on the shell's screen: it is read there, before the editor's
    // screen comes back over it.
    if (session != nullptr) {
      session->wait_for_key("Hit Any Key");
    } else {
      pause_for_key(ed, "Hit Any Key");
    }
  }
  if (session != nullptr) session->resume();
  resume_display_link(ed);
  if (ed.platform.keyboard != nullptr) ed.platform.keyboard->forget_held_keys();
  return out;
}

int run_other_program(Editor& ed, const std::vector<std::string>& argv, bool pause) {
  install_quiet_error_handler(ed);
  const ProgramOutcome out = run_handed_over(ed, ProgramRun{.argv = argv}, pause);
  install_critical_error_handler(ed);
  return out.end == ProgramOutcome::End::exited ? out.status : -1;
}

}  // namespace tevo
