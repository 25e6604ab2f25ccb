#pragma once
#include <cstdint>
#include <string>

#include "speech/speech_port.h"

namespace tevo::test {

// A speech port that keeps every byte the device was sent. `busy` and `present` play the
// device's answers; `flushes` counts the out-of-band stops.
class CapturePort : public SpeechPort {
 public:
  bool present() override { return is_present; }
  bool busy() override { return is_busy; }
  void write(uint8_t byte) override { bytes.push_back(static_cast<char>(byte)); }
  void flush() override { ++flushes; }

  std::string bytes;
  bool is_present = true;
  bool is_busy = false;
  int flushes = 0;
};

}  // namespace tevo::test
