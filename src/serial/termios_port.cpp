#include "serial/termios_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace tevo {
namespace {

// The result codes open and put give; any non-zero value means the port cannot be used.
constexpr int kNoDevice = 1;
constexpr int kBusy = 2;
constexpr int kSettingsRefused = 3;
constexpr int kSendTimedOut = 4;
constexpr int kSendFailed = 5;

speed_t speed_of(int baud) {
  switch (baud) {
    case 150:
      return B150;
    case 300:
      return B300;
    case 600:
      return B600;
    case 1200:
      return B1200;
    case 2400:
      return B2400;
    case 4800:
      return B4800;
    case 9600:
      return B9600;
    case 19200:
      return B19200;
    default:
      return B0;
  }
}

}  // namespace

TermiosPort::~TermiosPort() {
  close_device();
}

void TermiosPort::close_device() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  received_.clear();
}

int TermiosPort::open(int baud, int write_timeout_ms) {
  close_device();
  gone_ = false;
  write_timeout_ms_ = write_timeout_ms;
  const speed_t speed = speed_of(baud);
  if (speed == B0) return kSettingsRefused;
  // O_NONBLOCK: a modem line without carrier would otherwise hold open() for ever.
  fd_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) return errno == EBUSY || errno == EACCES ? kBusy : kNoDevice;
  if (!::isatty(fd_)) {
    close_device();
    return kNoDevice;
  }
  // Another program holding the port (or a second editor) makes it busy.
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd_, TIOCEXCL) != 0) {
    close_device();
    return kBusy;
  }
  termios t{};
  if (::tcgetattr(fd_, &t) != 0) {
    close_device();
    return kSettingsRefused;
  }
  ::cfmakeraw(&t);
  t.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
  t.c_cflag |= CS8 | CLOCAL | CREAD;
  t.c_iflag &= ~(IXON | IXOFF | IXANY);
  // With O_NONBLOCK and VMIN 1 a read with nothing waiting fails with EAGAIN, so that a read
  // of 0 bytes means the line was hung up.
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  if (::cfsetispeed(&t, speed) != 0 || ::cfsetospeed(&t, speed) != 0 ||
      ::tcsetattr(fd_, TCSANOW, &t) != 0) {
    close_device();
    return kSettingsRefused;
  }
  ::tcflush(fd_, TCIOFLUSH);
  return 0;
}

int TermiosPort::put(uint8_t byte) {
  if (fd_ < 0 || gone_) return kSendFailed;
  for (;;) {
    const ssize_t n = ::write(fd_, &byte, 1);
    if (n == 1) return 0;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd_, POLLOUT, 0};
      const int ready = ::poll(&p, 1, write_timeout_ms_);
      if (ready == 0) return kSendTimedOut;
      if (ready < 0 && errno == EINTR) continue;
      if (ready > 0 && (p.revents & POLLOUT) != 0) continue;
    }
    gone_ = true;
    return kSendFailed;
  }
}

int TermiosPort::rx_count() {
  if (fd_ < 0) return 0;
  if (gone_) return -1;
  pollfd p{fd_, POLLIN, 0};
  if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 &&
      (p.revents & POLLIN) == 0 && received_.empty()) {
    gone_ = true;
    return -1;
  }
  std::array<uint8_t, 256> buffer{};
  for (;;) {
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n > 0) {
      received_.insert(received_.end(), buffer.begin(), buffer.begin() + n);
      if (received_.size() > 4096) break;  // the link reads far slower than that
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    // End of file or an I/O error: the device went away (on a pseudo-terminal, the far end
    // closed; a hung-up USB adapter reads as end of file too).
    if (received_.empty()) {
      gone_ = true;
      return -1;
    }
    break;
  }
  return static_cast<int>(received_.size());
}

uint8_t TermiosPort::get() {
  if (received_.empty()) return 0;
  const uint8_t b = received_.front();
  received_.pop_front();
  return b;
}

}  // namespace tevo
