#pragma once
#include <cstdint>

namespace tevo {

// The speaker tones: a square wave whose half period is a busy-wait count (the period setting),
// played for a number of periods. One count is taken as 5 microseconds, so period setting 100
// is a 1000 Hz wave.
struct ToneShape {
  uint32_t period_setting;
  uint32_t periods;
};

inline constexpr ToneShape kToneClick{100, 10};
inline constexpr ToneShape kToneMark{150, 10};
inline constexpr ToneShape kToneColumn{200, 70};

inline constexpr uint32_t tone_hz(ToneShape t) {
  return 100000 / t.period_setting;
}
inline constexpr uint32_t tone_ms(ToneShape t) {
  return t.periods * t.period_setting / 100;
}

}  // namespace tevo
