#include "shell/run_program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "editor/editor.h"
#include "files/critical_error.h"
#include "ui/messages.h"

extern char** environ;

namespace tevo {

int run_program(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  if (::posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int run_other_program(Editor& ed, const std::vector<std::string>& argv, bool pause) {
  platform::Session* session = ed.platform.session;
  if (session != nullptr) session->suspend();
  install_quiet_error_handler(ed);
  const int status = run_program(argv);
  install_critical_error_handler(ed);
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
  return status;
}

}  // namespace tevo
