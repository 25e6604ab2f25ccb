/*
 * Logs sounds with their clock time instead of playing them; a tone also sleeps for its length on
 * the same clock, so callers see time pass.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/speaker.h"

namespace tevo::test {

// A timed log of the bell and tones.
class RecordingSpeaker : public platform::Speaker {
 public:
  struct Sound {
    uint64_t at_ms;
    uint32_t hz;  // 0 for the bell
    uint32_t ms;
  };
  explicit RecordingSpeaker(platform::Clock& clock) : clock_(clock) {}
  void beep() override { sounds.push_back({clock_.now_ms(), 0, 0}); }
  void tone(uint32_t hz, uint32_t ms) override {
    // Logged before the sleep, so at_ms is the tone's start.
    sounds.push_back({clock_.now_ms(), hz, ms});
    clock_.sleep_ms(ms);
  }
  int beeps() const {
    int n = 0;
    // A tone of 0 Hz and 0 ms would count as a bell.
    for (const auto& s : sounds) n += s.hz == 0 && s.ms == 0;
    return n;
  }
  int tones() const { return static_cast<int>(sounds.size()) - beeps(); }
  void clear() { sounds.clear(); }

  std::vector<Sound> sounds;

 private:
  platform::Clock& clock_;
};

}  // namespace tevo::test
