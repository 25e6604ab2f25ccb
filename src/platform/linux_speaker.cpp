#include "platform/linux_speaker.h"

#include <linux/kd.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace tevo::platform {
namespace {

constexpr unsigned long kTimerHz = 1193180;  // the PC timer's input clock

}  // namespace

LinuxSpeaker::LinuxSpeaker(Terminal& terminal)
    : terminal_(terminal), console_tones_(terminal.is_linux_console()) {}

void LinuxSpeaker::beep() {
  terminal_.write("\a");
}

void LinuxSpeaker::tone(uint32_t hz, uint32_t ms) {
  ms = std::min(ms, kLongestToneMs);
  const bool sound = console_tones_ && hz >= 20 && hz <= 20000;
  if (sound && ::ioctl(terminal_.output_fd(), KIOCSOUND, kTimerHz / hz) != 0) {
    console_tones_ = false;  // not allowed here: stay quiet from now on
  }
  // A click is only a few milliseconds; sleeping for it keeps the rhythm of tone sequences.
  if (sound || hz == 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  if (sound && console_tones_) ::ioctl(terminal_.output_fd(), KIOCSOUND, 0);
}

}  // namespace tevo::platform
