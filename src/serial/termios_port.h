#pragma once
#include <deque>
#include <string>

#include "serial/serial_port.h"

namespace tevo {

// A serial device (/dev/ttyS0, /dev/ttyUSB0, a pseudo-terminal) through termios. The device is
// opened without becoming the controlling terminal and without waiting for a carrier, and is
// locked against a second user, so that a missing or busy port is an error at once, never a
// hang.
class TermiosPort : public SerialPort {
 public:
  explicit TermiosPort(std::string path) : path_(std::move(path)) {}
  ~TermiosPort() override;
  TermiosPort(const TermiosPort&) = delete;
  TermiosPort& operator=(const TermiosPort&) = delete;

  int open(int baud, int write_timeout_ms) override;
  int put(uint8_t byte) override;
  int rx_count() override;
  uint8_t get() override;

  const std::string& path() const { return path_; }

 private:
  void close_device();

  std::string path_;
  int fd_ = -1;
  int write_timeout_ms_ = 0;
  bool gone_ = false;
  std::deque<uint8_t> received_;
};

}  // namespace tevo
