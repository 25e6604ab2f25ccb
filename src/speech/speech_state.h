#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "speech/speech_port.h"

namespace tevo {

// The queue between the speakers and the device: a ring that lets speech go on while the user
// types. Full, it is drained to kSpeechQueueLow before the producer goes on.
inline constexpr size_t kSpeechQueueSize = 1536;
inline constexpr size_t kSpeechQueueLow = 1024;

struct SpeechQueue {
  std::array<uint8_t, kSpeechQueueSize> bytes{};
  size_t count = 0;
  size_t read = 0;
  size_t write = 0;
  bool skip_poll = false;  // the next pump does not look at the keyboard
};

// What the device was last told; 0 means "not told yet", so the next utterance restates it.
enum class VssMode : uint8_t { none = 0, text = 3, literal = 4 };
enum class VoiceState : uint8_t { none = 0, alternate = 7, main = 8 };
enum class KanjiState : uint8_t { none = 0, two_byte = 1, one_byte = 2 };

// The speech layer's state. The port is opened at start-up (null: nothing answers).
struct SpeechState {
  bool stop = false;     // the user asked to stop; every speech loop ends on it
  bool buffered = true;  // bytes go through the queue (off: straight to the device)
  SpeechQueue queue;
  VssMode vss_mode = VssMode::none;
  VoiceState voice = VoiceState::none;
  KanjiState kanji = KanjiState::none;
  bool literal_marks = false;    // the marks ' * ? ~ are spoken as characters
  bool device2_cr = false;       // a carriage return after each utterance of device 2
  bool typing = false;           // echo of an entered cell: special cells give a tone
  int last_device = 0;           // where SpeechToggle goes back to
  bool read_page_lines = false;  // reading aloud also reads page-number lines
  uint8_t last_key = 0;          // the key the stop-key poll saw last
  std::shared_ptr<SpeechPort> port;
  std::string engine_name;  // which speech stands behind the port, for the messages
  bool failure_reported = false;
  // Why there is no speech, shown again once the editing screen is up (CP932).
  std::string notice;
};

}  // namespace tevo
