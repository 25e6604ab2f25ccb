/*
 * Sends speech bytes to a device file without ever waiting for it to accept them. The opener hands
 * the descriptor to a port object, which closes it when destroyed; a hard write error marks the
 * port gone for good.
 */
#include "speech/device_file_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tevo {
namespace {

class DeviceFilePort : public SpeechPort {
 public:
  explicit DeviceFilePort(int fd) : fd_(fd) {}
  ~DeviceFilePort() override { ::close(fd_); }
  // A copy would close the same descriptor twice.
  DeviceFilePort(const DeviceFilePort&) = delete;
  DeviceFilePort& operator=(const DeviceFilePort&) = delete;

  bool present() override { return !gone_; }
  bool busy() override {
    // A port that is gone reports not busy, so waiting on it can end.
    if (gone_) return false;
    pollfd p{fd_, POLLOUT, 0};
    return ::poll(&p, 1, 0) != 1 || (p.revents & POLLOUT) == 0;
  }
  void write(uint8_t byte) override {
    for (;;) {
      const ssize_t n = ::write(fd_, &byte, 1);
      if (n == 1) return;
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) return;  // the byte is dropped, as when the device is off
      gone_ = true;
      failure_ = true;
      return;
    }
  }
  // Reports a failure once, then clears it; gone_ stays set.
  bool take_failure() override {
    const bool f = failure_;
    failure_ = false;
    return f;
  }
  bool paced() const override { return true; }

 private:
  int fd_;
  bool gone_ = false;
  bool failure_ = false;
};

}  // namespace

std::unique_ptr<SpeechPort> open_device_file_port(const std::string& path, std::string* error) {
  // Without O_CREAT a mistyped path fails instead of making a file.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    *error = path + ": " + std::strerror(errno);
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    *error = path + ": not a device";
    return nullptr;
  }
  return std::make_unique<DeviceFilePort>(fd);
}

}  // namespace tevo
