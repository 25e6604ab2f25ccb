#pragma once
#include "platform/clock.h"

namespace tevo::platform {

// Milliseconds of std::chrono::steady_clock, and real sleeping.
class LinuxClock : public Clock {
 public:
  uint64_t now_ms() override;
  void sleep_ms(uint32_t ms) override;
};

}  // namespace tevo::platform
