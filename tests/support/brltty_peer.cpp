/*
 * Runs a BRLTTY process for a test and plays the braille display at the other end of its Unix
 * socket. The constructor claims a BrlAPI number by a file lock and starts the program;
 * connect_display must succeed before send and braille_until can exchange lines with it. Bytes
 * without a newline yet wait in pending_ between calls. The free functions turn expected cells
 * into the same dot strings, so that a test can compare them with what was shown.
 */
#include "support/brltty_peer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "serial/link_tables.h"

namespace tevo::test {
namespace {

using Clock = std::chrono::steady_clock;

// BrlAPI's folder of local sockets, one named by each server's number.
constexpr const char* kApiSockets = "/var/lib/BrlAPI";

// Returns a connected descriptor that the caller must close, or -1.
int connect_unix(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
  ::close(fd);
  return -1;
}

std::vector<std::string> split_cells(const std::string& dots) {
  // There is one more cell than there are bars: "1|12|" gives "1", "12" and "".
  std::vector<std::string> cells(1);
  for (const char c : dots) {
    if (c == '|') {
      cells.emplace_back();
    } else if (c != ' ') {
      cells.back().push_back(c);
    }
  }
  return cells;
}

}  // namespace

Brltty::Brltty() {
  dir_ = std::filesystem::temp_directory_path() / ("tevo-brltty-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir_);
  socket_ = (dir_ / "vr.sock").string();
  std::filesystem::remove(socket_);
  // A BrlAPI number no other test holds and no server answers on: the first free lock from
  // one the process id picks.
  for (int i = 0; i < 500 && lock_fd_ < 0; ++i) {
    // The numbers run from 200 to 699. Process id 1234 starts at 434, and the remainder wraps the
    // search round, so 500 tries visit each number once.
    const std::string number = std::to_string(200 + (getpid() + i) % 500);
    const std::string lock = "/tmp/tevo-brlapi-" + number + ".lock";
    // Close-on-exec keeps BRLTTY from inheriting the descriptor and with it the lock, so closing
    // lock_fd_ is enough to free the number.
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      const int live = connect_unix(std::string(kApiSockets) + "/" + number);
      // A connection that succeeds means a server is using the number without holding this lock,
      // so the search moves on.
      if (live < 0) {
        lock_fd_ = fd;
        host_ = ":" + number;
        break;
      }
      ::close(live);
    }
    ::close(fd);
  }
  // pid_ is still -1 here, so started() reports the failure.
  if (lock_fd_ < 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    const std::string device = "server:" + socket_;
    const std::string api = "auth=none,host=" + host_;
    const std::string log = (dir_ / "brltty.log").string();
    execlp("brltty", "brltty", "-q", "-n", "-e", "-b", "vr", "-d", device.c_str(), "-x", "no", "-s",
           "no", "-A", api.c_str(), "-f", "/dev/null", "-L", log.c_str(), nullptr);
    // Reached only when execlp fails. The parent still sees a positive pid_, so started() stays
    // true and the waits run to their time limits.
    _exit(127);
  }
}

Brltty::~Brltty() {
  if (fd_ >= 0) ::close(fd_);
  // BRLTTY must be gone before the lock is released, or another test could take a number still
  // being served.
  kill();
  if (lock_fd_ >= 0) ::close(lock_fd_);
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void Brltty::kill() {
  // Makes a second call harmless, such as the destructor's after a test has already ended BRLTTY.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::string Brltty::api_socket() const {
  // Turns ":434" into the file name "434". host_ must not be empty, as substr would throw;
  // wait_api checks started() first.
  return std::string(kApiSockets) + "/" + host_.substr(1);
}

bool Brltty::connect_display(int cells) {
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < end && started()) {
    fd_ = connect_unix(socket_);
    if (fd_ >= 0) return send("cells " + std::to_string(cells));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

bool Brltty::wait_api(int ms) const {
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < end && started()) {
    const int fd = connect_unix(api_socket());
    if (fd >= 0) {
      ::close(fd);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

bool Brltty::send(const std::string& line) {
  const std::string text = line + "\n";
  // MSG_NOSIGNAL makes a lost peer an error return where SIGPIPE would end the test program. A
  // partial send counts as failure.
  return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

std::vector<std::string> Brltty::braille_until(
    const std::function<bool(const std::vector<std::string>&)>& matches, int ms) {
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  std::vector<std::string> last;
  while (Clock::now() < end) {
    char buffer[4096];
    timeval tv{0, 50000};
    // The 50 ms limit on each read lets the loop get back to its deadline when nothing arrives.
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) pending_.append(buffer, static_cast<size_t>(n));
    if (n == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));  // BRLTTY has gone
    for (size_t eol = pending_.find('\n'); eol != std::string::npos; eol = pending_.find('\n')) {
      const std::string line = pending_.substr(0, eol);
      pending_.erase(0, eol + 1);
      if (line.rfind("Braille \"", 0) != 0) continue;
      felt_ += line + "\n";
      // The opening word, blank and quote take 9 characters and the closing quote one more: a line
      // of 14 characters holds 4 of dots, such as 1|12.
      last = split_cells(line.substr(9, line.size() - 10));
      // Complete lines after the match stay in pending_ for the next call.
      if (matches(last)) return last;
    }
  }
  return last;
}

std::vector<std::string> dots_of_cells(std::string_view cells, int cursor) {
  std::vector<std::string> dots;
  for (const char cell : cells) {
    const uint8_t code = power_braille_code(static_cast<uint8_t>(cell));
    std::string s;
    for (int n = 1; n <= 6; ++n)
      if (code & (1 << (n - 1))) s.push_back(static_cast<char>('0' + n));
    // The cell is not pushed yet, so the size of dots is its index; a cursor of -1 equals none.
    if (static_cast<int>(dots.size()) == cursor) s += "78";
    dots.push_back(s);
  }
  return dots;
}

bool starts_with_cells(const std::vector<std::string>& shown,
                       const std::vector<std::string>& wanted) {
  // The size check comes first because std::equal would read past the end of a shorter `shown`.
  return shown.size() >= wanted.size() && std::equal(wanted.begin(), wanted.end(), shown.begin());
}

}  // namespace tevo::test
