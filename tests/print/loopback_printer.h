#pragma once
#include <string>

namespace tevo::test {

// A printer at a loopback TCP port, as a queue's socket:// device reaches it: it keeps what one
// connection sends.
class LoopbackPrinter {
 public:
  LoopbackPrinter();
  ~LoopbackPrinter();
  LoopbackPrinter(const LoopbackPrinter&) = delete;
  LoopbackPrinter& operator=(const LoopbackPrinter&) = delete;
  int port() const { return port_; }
  // The bytes of one connection, up to its end (empty after `seconds` without one).
  std::string receive(int seconds) const;

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace tevo::test
