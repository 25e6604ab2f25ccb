#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "speech/device_stream_reader.h"
#include "speech/speech_engine.h"
#include "speech/speech_port.h"

namespace tevo {

// A software synthesizer behind a speech port: it reads the byte stream of whichever device is
// chosen and speaks each utterance through a speech engine on a thread of its own, so that the
// editor never waits for speech. Queued speech it takes at once (its own queue stands in for the
// device's); bytes sent straight to it wait while the voice speaks, so that reading aloud
// follows the voice and its stop key is seen. Flush drops what it has not spoken yet and
// cancels what the engine is saying.
class SoftSynthPort : public SpeechPort {
 public:
  SoftSynthPort(std::unique_ptr<SpeechEngine> engine, int speed);
  ~SoftSynthPort() override;
  SoftSynthPort(const SoftSynthPort&) = delete;
  SoftSynthPort& operator=(const SoftSynthPort&) = delete;

  bool present() override { return true; }
  bool busy() override;
  void set_direct(bool direct) override { direct_ = direct; }
  void select_device(int device) override;
  void write(uint8_t byte) override;
  void flush() override;
  bool take_failure() override;

  // Waits until every utterance and cancel handed over so far has gone to the engine.
  void settle() override;

 private:
  void run();

  std::unique_ptr<SpeechEngine> engine_;
  DeviceStreamReader reader_;
  int speed_;
  std::vector<Utterance> finished_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Utterance> queue_;
  bool speaking_ = false;
  bool cancel_pending_ = false;
  bool closing_ = false;
  bool failed_ = false;
  std::atomic<bool> failure_pending_{false};
  std::atomic<bool> direct_{false};
  std::thread worker_;
};

}  // namespace tevo
