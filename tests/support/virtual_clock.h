#pragma once
#include <cstdint>

#include "platform/clock.h"

namespace tevo::test {

// Time that moves only when told to: sleeping advances it at once, so tests never wait.
class VirtualClock : public platform::Clock {
 public:
  uint64_t now_ms() override { return now_; }
  void sleep_ms(uint32_t ms) override { now_ += ms; }
  void advance(uint64_t ms) { now_ += ms; }
  void set(uint64_t ms) { now_ = ms; }

 private:
  uint64_t now_ = 0;
};

}  // namespace tevo::test
