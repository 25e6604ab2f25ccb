#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "speech/speech_engine.h"

namespace tevo {

// Reads the byte stream one speech device would receive and gives back what it would say:
// the utterances with the speed and voice in force, the marks that only steer the device
// taken out, the text in UTF-8. This is what lets a software synthesizer stand behind any of
// the devices' ports.
class DeviceStreamReader {
 public:
  explicit DeviceStreamReader(int device, int speed = '3') : device_(device), speed_(speed) {}
  // One byte; a finished utterance is appended to `out`.
  void feed(uint8_t byte, std::vector<Utterance>& out);
  int device() const { return device_; }

 private:
  void finish(std::vector<Utterance>& out);
  void feed_vss(uint8_t b, std::vector<Utterance>& out);
  void feed_framed(uint8_t b, std::vector<Utterance>& out);
  void feed_kanji(uint8_t b, std::vector<Utterance>& out);
  void frame_done(std::vector<Utterance>& out);
  void add_text(uint8_t b);
  void vss_text(uint8_t b, std::vector<Utterance>& out);

  int device_;
  int speed_;
  bool alternate_ = false;
  bool literal_ = false;
  bool in_utterance_ = false;
  bool in_frame_ = false;
  bool in_command_ = false;
  bool two_byte_ = false;
  bool after_escape_ = false;
  bool head_open_ = false;
  bool in_brace_ = false;
  std::string head_;
  std::string command_;
  std::string frame_;
  std::string text_;  // CP932 of the current utterance
  uint8_t jis_high_ = 0;
};

// A device's spoken text (CP932, half-width katakana with the marks) as an engine reads it.
std::string spoken_to_utf8(const std::string& cp932);

}  // namespace tevo
