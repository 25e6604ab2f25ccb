#pragma once
// A place to run the real editor in end-to-end tests: a fresh program directory (TEVO_HOME, and
// HOME and XDG_CONFIG_HOME beside it) and a fresh working directory, both removed afterwards, so
// that no user file is ever touched. Header-only: the path of the editor comes from the test
// program's TEVO_BINARY_DIR.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tevo::test {

class EditorSandbox {
 public:
  EditorSandbox() {
    char dir[] = "/tmp/tevo-e2e-XXXXXX";
    if (::mkdtemp(dir) == nullptr) return;
    root_ = dir;
    std::filesystem::create_directories(home());
    std::filesystem::create_directories(work());
    write_file(kEmptyBook, empty_book());
  }
  ~EditorSandbox() {
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }
  EditorSandbox(const EditorSandbox&) = delete;
  EditorSandbox& operator=(const EditorSandbox&) = delete;

  bool ready() const { return !root_.empty() && std::filesystem::exists(editor_path()); }
  std::string home() const { return root_ + "/home"; }
  std::string work() const { return root_ + "/work"; }

  static std::string editor_path() { return std::string(TEVO_BINARY_DIR) + "/tevo"; }

  // The environment of every run.
  std::vector<std::string> env() const {
    return {"TEVO_HOME=" + home(), "HOME=" + root_, "XDG_CONFIG_HOME=" + root_ + "/config",
            "LANG=C.UTF-8"};
  }
  // The book the editor opens when a test names none: one empty page of 32 cells by 22 lines,
  // as a new document looks.
  static constexpr const char* kEmptyBook = "new.tvo";
  static std::string empty_book() { return std::string(504, ' ') + "00013222\r\n\x1A"; }

  // A command line that runs the editor with `args` in the working directory; the empty book
  // is named when the arguments name no file, so that the editor starts on its editing screen.
  std::vector<std::string> command(const std::vector<std::string>& args = {}) const {
    std::vector<std::string> with_book = args;
    bool names_file = false;
    for (const auto& a : args) {
      const bool option =
          !a.empty() && (a[0] == '-' || (a[0] == '/' && a.find('/', 1) == std::string::npos));
      names_file |= !a.empty() && !option;
    }
    if (!names_file) with_book.push_back(kEmptyBook);
    return bare_command(with_book);
  }
  // The same without the empty book: with no file named the editor asks for one.
  std::vector<std::string> bare_command(const std::vector<std::string>& args = {}) const {
    std::vector<std::string> argv = {"/bin/sh", "-c",   "cd \"$1\" || exit 126; shift; exec \"$@\"",
                                     "sh",      work(), editor_path()};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
  }

  // Writes a file in the working directory.
  void write_file(const std::string& name, std::string_view bytes) const {
    std::ofstream(work() + "/" + name, std::ios::binary) << bytes;
  }
  std::string read_file(const std::string& name) const {
    std::ifstream in(work() + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string root_;
};

// A program run with its standard output on a pipe and no terminal.
struct ProcessResult {
  std::string out;
  int exit_status = -1;  // -1 when it did not exit normally
  bool timed_out = false;
};

// Runs argv (a path) with `env` added; standard input and error are /dev/null. A program still
// running after `timeout_ms` is killed.
inline ProcessResult run_process(const std::vector<std::string>& argv,
                                 const std::vector<std::string>& env, int timeout_ms = 5000) {
  ProcessResult result;
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return result;
  const pid_t pid = ::fork();
  if (pid == 0) {
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::setsid();  // no controlling terminal
    const int null_fd = ::open("/dev/null", O_RDWR);
    ::dup2(null_fd, 0);
    ::dup2(out[1], 1);
    ::dup2(null_fd, 2);
    for (const auto& e : env) ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ::close(out[1]);
  if (pid < 0) {
    ::close(out[0]);
    return result;
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timed_out = true;
      break;
    }
    pollfd pfd{out[0], POLLIN, 0};
    if (::poll(&pfd, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n == 0) break;
    if (n > 0) result.out.append(buffer, static_cast<size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  pid_t done = 0;
  while (!result.timed_out && (done = ::waitpid(pid, &status, WNOHANG)) == 0) {
    if (std::chrono::steady_clock::now() >= end) {
      result.timed_out = true;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  if (result.timed_out) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return result;
  }
  if (done == pid && WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
  return result;
}

inline void sleep_ms(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace tevo::test
