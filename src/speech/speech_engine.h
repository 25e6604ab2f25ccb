#pragma once
#include <functional>
#include <memory>
#include <string>

namespace tevo {

// One utterance as a speech engine takes it: UTF-8 text without the marks that only steer the
// old devices, the speed setting '1'..'5' and the voice.
struct Utterance {
  std::string text;
  int speed = '3';
  bool alternate_voice = false;
  bool operator==(const Utterance&) const = default;
};

// The system speech behind a software synthesizer. Called from the synthesizer's own thread.
class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  // Starts speaking (it may return before the speech ends); false when the engine has gone.
  virtual bool speak(const Utterance& u) = 0;
  // Stops what is being spoken.
  virtual void cancel() = 0;
  // Whether it is still speaking what it was given (any thread may ask).
  virtual bool speaking() const { return false; }
  // The engine's name for the start-up message.
  virtual std::string name() const = 0;
};

// speech-dispatcher through libspeechd (Japanese, the rate from the speed). `address` is a
// speech-dispatcher address ("unix_socket:/path", "inet_socket:host:port") or empty for the
// user's own. Null when no speech-dispatcher answers; `error` says why.
std::unique_ptr<SpeechEngine> open_speechd_engine(const std::string& address, std::string* error);
// libespeak-ng playing through the sound device, or with a sink rendering the samples (16-bit
// mono) to it instead, each utterance before speak returns. Null when it cannot start.
using EspeakSamples = std::function<void(const short* samples, int count)>;
std::unique_ptr<SpeechEngine> open_espeak_engine(std::string* error, EspeakSamples sink = {});
// Appends each utterance (and each cancel) as a line to a file: a transcript of what would be
// spoken. Null when the file cannot be opened.
// With `pace_ms` above 0 it stays "speaking" that many milliseconds a character, as a voice
// would.
std::unique_ptr<SpeechEngine> open_text_file_engine(const std::string& path, int pace_ms,
                                                    std::string* error);

// The rates of the speed setting '1'..'5' for speech-dispatcher (-100..100) and espeak-ng
// (words a minute).
int speechd_rate(int speed);
int espeak_rate(int speed);

}  // namespace tevo
