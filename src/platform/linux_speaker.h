#pragma once
#include "platform/speaker.h"
#include "platform/terminal.h"

namespace tevo::platform {

// The bell is BEL to the terminal. Tones sound through the PC speaker (KIOCSOUND) on a Linux
// virtual console; elsewhere a terminal has no tones, so they only keep their pause. A tone
// never holds the program longer than kLongestToneMs.
class LinuxSpeaker : public Speaker {
 public:
  static constexpr uint32_t kLongestToneMs = 500;

  explicit LinuxSpeaker(Terminal& terminal);
  void beep() override;
  void tone(uint32_t hz, uint32_t ms) override;

 private:
  Terminal& terminal_;
  bool console_tones_;
};

}  // namespace tevo::platform
