#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "speech/speech_engine.h"

namespace tevo::test {

// A speech engine that keeps what it was asked to say. Shared state lives in `Log` so that a
// test still sees it after the synthesizer has taken the engine. With `hold` set, speak waits
// until the test opens the gate (to see what a Flush drops).
struct EngineLog {
  std::mutex mutex;
  std::condition_variable gate_cv;
  bool hold = false;
  std::vector<Utterance> said;
  int cancels = 0;
  bool dead = false;  // speak fails, as when the engine has gone

  void open_gate() {
    {
      std::lock_guard lock(mutex);
      hold = false;
    }
    gate_cv.notify_all();
  }
  std::vector<Utterance> utterances() {
    std::lock_guard lock(mutex);
    return said;
  }
};

class RecordingEngine : public SpeechEngine {
 public:
  explicit RecordingEngine(EngineLog& log) : log_(log) {}
  bool speak(const Utterance& u) override {
    std::unique_lock lock(log_.mutex);
    log_.gate_cv.wait(lock, [this] { return !log_.hold; });
    if (log_.dead) return false;
    log_.said.push_back(u);
    return true;
  }
  void cancel() override {
    std::lock_guard lock(log_.mutex);
    ++log_.cancels;
  }
  std::string name() const override { return "recording"; }

 private:
  EngineLog& log_;
};

}  // namespace tevo::test
