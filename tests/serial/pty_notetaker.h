#pragma once
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tevo::test {

// A pseudo-terminal whose far end plays a notetaker: the editor opens `device()` as its
// serial port; a thread here reads what the editor sends and answers through `respond`, which
// sees each byte with everything received so far. `ok()` is false when no pseudo-terminal
// could be made (the test then fails).
class PtyNotetaker {
 public:
  using Clock = std::chrono::steady_clock;

  PtyNotetaker() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    const char* name = ptsname(master_);
    if (name == nullptr) return;
    device_ = name;
    // Kept open so that the master reads no end of file before the editor opens its side.
    keep_ = ::open(name, O_RDWR | O_NOCTTY);
    thread_ = std::thread([this] { run(); });
  }
  ~PtyNotetaker() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (keep_ >= 0) ::close(keep_);
    if (master_ >= 0) ::close(master_);
  }
  PtyNotetaker(const PtyNotetaker&) = delete;
  PtyNotetaker& operator=(const PtyNotetaker&) = delete;

  bool ok() const { return !device_.empty() && keep_ >= 0; }
  const std::string& device() const { return device_; }

  // What the device answers to a byte, given all received so far (that byte last).
  void set_responder(std::function<std::string(const std::string&)> f) {
    std::lock_guard lock(mutex_);
    respond_ = std::move(f);
  }
  void send(const std::string& bytes) {
    std::lock_guard lock(mutex_);
    outgoing_ += bytes;
  }
  std::string received() {
    std::lock_guard lock(mutex_);
    return received_;
  }
  // When each received byte arrived.
  std::vector<Clock::time_point> arrivals() {
    std::lock_guard lock(mutex_);
    return arrivals_;
  }
  // Waits (at most 5 s) until `n` bytes have arrived.
  bool wait_for(size_t n) {
    const auto end = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < end) {
      if (received().size() >= n) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  // Waits until nothing more arrives for `quiet_ms`.
  std::string settle(int quiet_ms = 100) {
    size_t last = received().size();
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(quiet_ms));
      const size_t now = received().size();
      if (now == last) return received();
      last = now;
    }
  }
  // The device goes away: its end is closed, as when a USB adapter is pulled.
  void unplug() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    ::close(master_);
    master_ = -1;
    ::close(keep_);
    keep_ = -1;
  }

 private:
  void run() {
    char buffer[512];
    while (!stop_) {
      {
        std::lock_guard lock(mutex_);
        while (!outgoing_.empty()) {
          const ssize_t n = ::write(master_, outgoing_.data(), outgoing_.size());
          if (n <= 0) break;
          outgoing_.erase(0, static_cast<size_t>(n));
        }
      }
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 2) <= 0 || (p.revents & POLLIN) == 0) continue;
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) continue;
      std::lock_guard lock(mutex_);
      for (ssize_t i = 0; i < n; ++i) {
        received_.push_back(buffer[i]);
        arrivals_.push_back(Clock::now());
        if (respond_) outgoing_ += respond_(received_);
      }
    }
  }

  int master_ = -1;
  int keep_ = -1;
  std::string device_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::function<std::string(const std::string&)> respond_;
  std::string outgoing_;
  std::string received_;
  std::vector<Clock::time_point> arrivals_;
};

}  // namespace tevo::test
