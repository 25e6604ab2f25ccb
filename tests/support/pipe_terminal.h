#pragma once
// A terminal on a pipe for tests of the terminal keyboard, with a clock that writes its script.
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace tevo::test {

struct ScriptOver : std::runtime_error {
  ScriptOver() : std::runtime_error("the terminal has nothing more to send") {}
};

// The terminal's end of the pipe, and the clock the keyboard reads. Looks at the clock move time
// on (1 ms every few looks) and write into the pipe what is due by then. While nothing else waits
// in the pipe a device-attributes reply (which the keyboard ignores) is put there, so that the
// keyboard's polls never wait for real time and every run is the same. Time running half a
// second past the last step ends the script, so that no reader can wait for ever.
class PipeTerminal : public platform::Clock {
 public:
  PipeTerminal() {
    if (::pipe(fds_) != 0) throw std::runtime_error("pipe");
  }
  ~PipeTerminal() override {
    ::close(fds_[0]);
    ::close(fds_[1]);
  }
  PipeTerminal(const PipeTerminal&) = delete;
  PipeTerminal& operator=(const PipeTerminal&) = delete;

  int input_fd() const { return fds_[0]; }
  void write_now(const std::string& bytes) {
    if (::write(fds_[1], bytes.data(), bytes.size()) != ssize_t(bytes.size()))
      throw std::runtime_error("pipe write");
  }
  void send_at(uint64_t ms, std::string bytes) {
    steps_.push_back({ms, std::move(bytes)});
    end_ = std::max(end_, ms);
  }
  // Steps are timed from the start of the script; the filler starts with it.
  void start_script() {
    base_ = now_;
    running_ = true;
  }

  uint64_t now_ms() override {
    if (!running_) return now_;
    if (++calls_ % kCallsPerMs == 0) ++now_;
    if (now_ > base_ + end_ + 500) throw ScriptOver{};
    while (next_ < steps_.size() && base_ + steps_[next_].ms <= now_)
      write_now(steps_[next_++].bytes);
    int waiting = 0;
    if (::ioctl(fds_[0], FIONREAD, &waiting) == 0 && waiting == 0) write_now("\x1b[?62c");
    return now_;
  }
  void sleep_ms(uint32_t ms) override { now_ += ms; }

 private:
  struct Step {
    uint64_t ms;
    std::string bytes;
  };
  // A look at the matrix reads the clock about fifteen times: a few looks to the millisecond.
  static constexpr int kCallsPerMs = 8;
  int fds_[2];
  uint64_t calls_ = 0;
  std::vector<Step> steps_;
  size_t next_ = 0;
  uint64_t now_ = 0, base_ = 0, end_ = 0;
  bool running_ = false;
};

}  // namespace tevo::test
