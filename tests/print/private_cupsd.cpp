/*
 * The constructor makes a temp folder, writes three configuration files into it, forks a cupsd on
 * them and polls its socket; libcups is pointed there after a connection has succeeded. A failed
 * step leaves its reason in why_ and started_ false. The destructor reads started_, pid_ and dir_
 * to tell which steps were reached and undoes those.
 */
#include "private_cupsd.h"

#include <cups/cups.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace tevo::test {

namespace {

// Connecting proves more than the socket file being there: a server is listening on it.
bool can_connect(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // The address was zeroed, so stopping one byte short keeps the path terminated.
  path.copy(addr.sun_path, sizeof addr.sun_path - 1);
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

PrivateCupsd::PrivateCupsd(int device_port) {
  // mkdtemp writes the final name over the X's, so this must be a writable array.
  char tmpl[] = "/tmp/tevo-cupsd-XXXXXX";
  if (::mkdtemp(tmpl) == nullptr) {
    why_ = "no temp folder";
    return;
  }
  dir_ = tmpl;
  socket_ = dir_ + "/cups.sock";
  for (const char* sub : {"spool", "cache", "state", "tmp", "log"}) {
    std::filesystem::create_directory(dir_ + "/" + sub);
  }
  // The streams are temporaries closed at the end of their statements, so the files are complete
  // before the fork.
  std::ofstream(dir_ + "/cupsd.conf") << "Listen " << socket_ << "\n"
                                      << "LogLevel warn\nBrowsing Off\nDefaultAuthType None\n"
                                         "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                         "<Policy default>\n<Limit All>\nOrder deny,allow\n"
                                         "Allow all\n</Limit>\n</Policy>\n";
  std::ofstream(dir_ + "/cups-files.conf")
      << "ServerRoot " << dir_ << "\nRequestRoot " << dir_ << "/spool\nCacheDir " << dir_
      << "/cache\nStateDir " << dir_ << "/state\nTempDir " << dir_ << "/tmp\nErrorLog " << dir_
      << "/log/error_log\nAccessLog " << dir_ << "/log/access_log\nPageLog " << dir_
      << "/log/page_log\n";
  std::ofstream(dir_ + "/printers.conf")
      << "<DefaultPrinter raw>\nDeviceURI socket://127.0.0.1:" << device_port
      << "\nState Idle\nAccepting Yes\nShared No\n</DefaultPrinter>\n"
         "<Printer closed>\nDeviceURI socket://127.0.0.1:"
      << device_port << "\nState Idle\nAccepting No\nShared No\n</Printer>\n";
  const std::string conf = dir_ + "/cupsd.conf";
  const std::string files = dir_ + "/cups-files.conf";
  pid_ = ::fork();
  if (pid_ == 0) {
    ::execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (pid_ < 0) {
    why_ = "fork failed";
    return;
  }
  for (int i = 0; i < 100 && !started_; ++i) {
    int status = 0;
    // A failed exec ends up here too, as exit status 127. The child is now reaped, and pid_ goes
    // back to -1 so that the destructor does not signal that number.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      why_ = "cupsd exited at start (see " + dir_ + "/log/error_log)";
      return;
    }
    started_ = can_connect(socket_);
    if (!started_) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!started_) {
    why_ = "cupsd did not open its socket";
    return;
  }
  ::setenv("CUPS_SERVER", socket_.c_str(), 1);
  cupsSetServer(socket_.c_str());
}

PrivateCupsd::~PrivateCupsd() {
  // Later CUPS use in this test program must not find a server that is gone.
  if (started_) ::unsetenv("CUPS_SERVER");
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  // Null sends libcups back to its default server, which CUPS_SERVER would decide if it were still
  // set.
  cupsSetServer(nullptr);
  if (!dir_.empty()) {
    // With an error code remove_all reports failures without throwing, which a destructor needs.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
}

}  // namespace tevo::test
