#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace tevo::keytest {

// What the keyboard test shows.
struct KeytestView {
  platform::MatrixSource source = platform::MatrixSource::hold_time;
  int hold_time_ms = 0;
  std::string evdev_device;  // UTF-8
  std::string problem;       // UTF-8: why a setting was not used, empty when all is well
  uint8_t groups[16] = {};   // the last look at the matrix
  bool nfer_latched = false;
  int layout = 0;
  uint8_t chord = 0;           // the dots of the chord under way
  std::deque<uint8_t> chords;  // the dots of the chords released, newest last
};

inline constexpr size_t kChordHistory = 16;

// Draws the whole test screen.
void draw_keytest(platform::TextScreen& screen, const KeytestView& view);

}  // namespace tevo::keytest
