#pragma once
#include <cstdint>

namespace tevo::platform {

// Monotonic time in milliseconds, and sleeping. Tests use a virtual clock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint64_t now_ms() = 0;
  virtual void sleep_ms(uint32_t ms) = 0;
};

}  // namespace tevo::platform
