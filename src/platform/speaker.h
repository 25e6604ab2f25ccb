#pragma once
#include <cstdint>

namespace tevo::platform {

// The PC-9801 speaker: the bell and tones.
class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void beep() = 0;
  // A tone of `hz` for `ms` milliseconds; hz 0 is silence for that time.
  virtual void tone(uint32_t hz, uint32_t ms) = 0;
};

}  // namespace tevo::platform
