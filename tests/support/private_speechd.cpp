/*
 * Runs a speech-dispatcher of its own from a fresh folder under /tmp. The constructor writes the
 * configuration, spawns the server and returns once its socket exists or `error` is set; log() and
 * wait_for() then read the log file in that folder. The process id is the shared state: above zero
 * while there is a child to end and reap, -1 otherwise, and kill() and the destructor act on it.
 */
#include "support/private_speechd.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace tevo::test {
namespace {

void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
}

}  // namespace

PrivateSpeechd::PrivateSpeechd() {
  char pattern[] = "/tmp/tevo-speechd-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    error = "no temporary folder";
    return;
  }
  dir_ = pattern;
  socket_ = dir_ + "/speechd.sock";
  std::filesystem::create_directories(dir_ + "/conf/modules");
  std::filesystem::create_directories(dir_ + "/log");
  // HOME is set to this folder below, so libao takes this file as the user's settings.
  write_file(dir_ + "/.libao", "default_driver=null\n");
  write_file(dir_ + "/conf/modules/espeak-ng.conf", "");
  write_file(dir_ + "/conf/speechd.conf",
             "LogLevel 5\n"
             "LogDir \"" +
                 dir_ +
                 "/log\"\n"
                 "AudioOutputMethod \"libao\"\n"
                 "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                 "DefaultModule espeak-ng\n"
                 "DefaultLanguage \"ja\"\n");

  const std::string home = "HOME=" + dir_;
  std::vector<std::string> env_strings = {home};
  for (char** e = environ; *e != nullptr; ++e) {
    // The inherited HOME is left out, so that the child sees a single one, the temporary folder.
    if (std::string_view(*e).rfind("HOME=", 0) != 0) env_strings.emplace_back(*e);
  }
  // envp and argv point into the strings of the other vectors, which must not change from here
  // until the spawn.
  std::vector<char*> envp;
  for (auto& s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = {"speech-dispatcher",
                                   "-s",
                                   "-t",
                                   "0",
                                   "-C",
                                   dir_ + "/conf",
                                   "-c",
                                   "unix_socket",
                                   "-S",
                                   socket_,
                                   "-L",
                                   dir_ + "/log",
                                   "-P",
                                   dir_ + "/speechd.pid",
                                   "-l",
                                   "5"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string out = dir_ + "/stdout.txt";
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, out.c_str(), O_WRONLY | O_CREAT, 0644);
  const int rc =
      posix_spawnp(&pid_, "speech-dispatcher", &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    // After a failed spawn the id is not a child's, so it is reset before kill() can use it.
    pid_ = -1;
    error = "speech-dispatcher cannot be started (is it installed?)";
    return;
  }
  // 200 looks 50 ms apart make the 10 s of the message below.
  for (int i = 0; i < 200; ++i) {
    struct stat st {};
    if (::stat(socket_.c_str(), &st) == 0) return;
    int status = 0;
    // waitpid has reaped the child here; its number may be given to another process, so it is
    // forgotten.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      error = "speech-dispatcher ended at start";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // pid_ stays set, so the destructor still ends this server.
  error = "speech-dispatcher made no socket in 10 s";
}

PrivateSpeechd::~PrivateSpeechd() {
  // The server goes first, since it writes its logs into the folder removed next.
  kill();
  if (!dir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
}

void PrivateSpeechd::kill() {
  // ::kill with -1 or 0 would signal whole groups of processes.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  // SIGTERM gets about 2 s (100 times 20 ms). Once the child is reaped, the waitpid after the loop
  // returns -1, not 0, and SIGKILL is skipped.
  for (int i = 0; i < 100 && waitpid(pid_, &status, WNOHANG) == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (waitpid(pid_, &status, WNOHANG) == 0) {
    ::kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }
  pid_ = -1;
}

std::string PrivateSpeechd::log() const {
  std::ifstream in(dir_ + "/log/speech-dispatcher.log");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

size_t PrivateSpeechd::wait_for(const std::string& text, size_t from, int ms) const {
  // The log is read afresh and searched before the time is checked: `ms` = 50 gives looks at 0,
  // 20, 40 and 60, and `ms` = 0 still gives one.
  for (int waited = 0;; waited += 20) {
    const std::string l = log();
    const size_t at = l.find(text, from);
    if (at != std::string::npos || waited >= ms) return at;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace tevo::test
