/*
 * Listens on a loopback TCP port that the kernel picks, since bind gets port 0 and getsockname
 * reads the choice back. The constructor already listens, so a sender may connect before receive()
 * is called. receive() then accepts one connection and drains it.
 */
#include "loopback_printer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tevo::test {

LoopbackPrinter::LoopbackPrinter() {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  ::listen(fd_, 4);
}

LoopbackPrinter::~LoopbackPrinter() {
  ::close(fd_);
}

std::string LoopbackPrinter::receive(int seconds) const {
  pollfd p{fd_, POLLIN, 0};
  if (::poll(&p, 1, seconds * 1000) <= 0) return {};
  const int c = ::accept(fd_, nullptr, nullptr);
  std::string got;
  char buf[8192];
  for (;;) {
    pollfd q{c, POLLIN, 0};
    // The time limit restarts before each read; a sender silent that long ends the loop with the
    // bytes so far.
    if (::poll(&q, 1, seconds * 1000) <= 0) break;
    const ssize_t n = ::read(c, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<size_t>(n));
  }
  ::close(c);
  return got;
}

}  // namespace tevo::test
