/*
 * Takes the place of a voice by appending every utterance and cancel to a transcript file, flushed
 * at once; with a pace set, it also reports itself as speaking for as long as a voice would take.
 * The engine owns the open file and closes it.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "speech/speech_engine.h"

namespace tevo {
namespace {

class TextFileEngine : public SpeechEngine {
 public:
  TextFileEngine(std::FILE* f, int pace_ms) : file_(f), pace_ms_(pace_ms) {}
  ~TextFileEngine() override { std::fclose(file_); }
  TextFileEngine(const TextFileEngine&) = delete;
  TextFileEngine& operator=(const TextFileEngine&) = delete;

  bool speak(const Utterance& u) override {
    const int n = std::fprintf(file_, "say speed=%c voice=%s %s\n", u.speed,
                               u.alternate_voice ? "alternate" : "main", u.text.c_str());
    std::fflush(file_);
    if (pace_ms_ > 0) {
      // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a three-byte
      // kana counts once; at a pace of 50, ten kana last 500 ms from now.
      const auto chars = std::count_if(u.text.begin(), u.text.end(), [](char c) {
        return (static_cast<uint8_t>(c) & 0xC0) != 0x80;
      });
      until_ = Clock::now() + std::chrono::milliseconds(pace_ms_ * chars);
    }
    return n > 0;
  }
  void cancel() override {
    // The zero time lies in the past, so speaking turns false at once.
    until_ = Clock::time_point{};
    std::fputs("cancel\n", file_);
    std::fflush(file_);
  }
  bool speaking() const override { return Clock::now() < until_.load(); }
  std::string name() const override { return "text file"; }

 private:
  using Clock = std::chrono::steady_clock;
  std::FILE* file_;
  int pace_ms_;
  std::atomic<Clock::time_point> until_{};
};

}  // namespace

std::unique_ptr<SpeechEngine> open_text_file_engine(const std::string& path, int pace_ms,
                                                    std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (f == nullptr) {
    *error = "cannot write " + path;
    return nullptr;
  }
  return std::make_unique<TextFileEngine>(f, pace_ms);
}

}  // namespace tevo
