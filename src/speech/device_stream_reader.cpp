#include "speech/device_stream_reader.h"

#include "platform/cp932.h"
#include "speech/character_names.h"
#include "speech/jis_codes.h"

namespace tevo {
namespace {

constexpr uint8_t kStx = 0x02, kEtx = 0x03, kEsc = 0x1B;
constexpr char kPauseMark[] = "\x81\x41";  // 、: a short break for the engine

int speed_from_byte(int device, uint8_t b) {
  // Device 1 sends the setting itself; the others count down from '9' (or '8').
  int speed = device == 1 ? b : device == 2 || device == 6 ? '8' - b + '1' : '9' - b + '1';
  return speed >= '1' && speed <= '5' ? speed : '3';
}

}  // namespace

std::string spoken_to_utf8(const std::string& cp932) {
  std::string kept;
  for (size_t i = 0; i < cp932.size(); ++i) {
    const auto c = static_cast<uint8_t>(cp932[i]);
    if (is_sjis_lead(c) && !is_halfwidth_kana(c)) {
      // A lead byte with nothing after it stands alone: it is not a character.
      if (i + 1 < cp932.size()) kept += cp932.substr(i, 2);
      ++i;
      continue;
    }
    // The accent, stress and question marks steer the device's intonation; they are not words.
    if (c == '\'' || c == '*' || c == '?' || c == '~' || c == '^') continue;
    if (c == 0xA4) {
      kept += kPauseMark;
      continue;
    }
    if (c < 0x20) continue;
    kept += static_cast<char>(c);
  }
  // Blanks left by the device's breaths come in runs; the engine needs one at most.
  std::string spaced;
  for (char c : kept) {
    if (c == ' ' && (spaced.empty() || spaced.back() == ' ')) continue;
    spaced += c;
  }
  while (!spaced.empty() && spaced.back() == ' ') spaced.pop_back();
  return cp932_to_utf8_lossy(spaced);
}

void DeviceStreamReader::feed(uint8_t byte, std::vector<Utterance>& out) {
  switch (device_) {
    case 1:
      feed_vss(byte, out);
      break;
    case 2:
      feed_kanji(byte, out);
      break;
    default:
      feed_framed(byte, out);
      break;
  }
}

void DeviceStreamReader::finish(std::vector<Utterance>& out) {
  std::string utf8 = spoken_to_utf8(text_);
  text_.clear();
  in_utterance_ = false;
  if (utf8.empty()) return;
  out.push_back({std::move(utf8), speed_, alternate_});
}

void DeviceStreamReader::add_text(uint8_t b) {
  // Marks that a literal reading sends as themselves are read by name.
  if (literal_ && (b == '\'' || b == '*' || b == '?' || b == '~')) {
    text_ += character_name(b);
    return;
  }
  text_ += static_cast<char>(b);
}

// Device 1: commands "@..\r\n" between utterances, "!" .. "\r\n" around each utterance.
void DeviceStreamReader::feed_vss(uint8_t b, std::vector<Utterance>& out) {
  if (in_command_) {
    command_ += static_cast<char>(b);
    if (b != '\n') return;
    in_command_ = false;
    if (command_ == "T\r\n") literal_ = false;
    if (command_ == "R\r\n") literal_ = true;
    if (command_ == "P3\r\n") alternate_ = false;
    if (command_ == "P5\r\n") alternate_ = true;
    if (command_.size() == 4 && command_[0] == 'S') {
      speed_ = speed_from_byte(1, static_cast<uint8_t>(command_[1]));
    }
    command_.clear();
    return;
  }
  if (!in_utterance_) {
    if (b == '@') in_command_ = true;
    if (b == '!') {
      in_utterance_ = true;
      head_open_ = true;
      head_.clear();
    }
    return;
  }
  // "[1]" right after "!" chooses the reading.
  if (head_open_) {
    head_ += static_cast<char>(b);
    if (std::string_view("[1]").substr(0, head_.size()) == head_) {
      if (head_.size() == 3) head_open_ = false;
      return;
    }
    head_open_ = false;
    std::string head;
    head.swap(head_);
    for (char c : head) vss_text(static_cast<uint8_t>(c), out);
    return;
  }
  vss_text(b, out);
}

void DeviceStreamReader::vss_text(uint8_t b, std::vector<Utterance>& out) {
  if (b == '\n') {
    if (!text_.empty() && text_.back() == '\r') text_.pop_back();
    finish(out);
    return;
  }
  if (literal_) {
    add_text(b);
    return;
  }
  // "^{2}" is a stress mark, ',' the device's breath.
  if (in_brace_) {
    if (b == '}') in_brace_ = false;
    return;
  }
  if (b == '{') {
    in_brace_ = true;
  } else if (b == ',') {
    text_ += kPauseMark;
  } else {
    add_text(b);
  }
}

// Devices 3, 4, 5, 7 (STX .. ETX frames) and 6 (blank .. ETX).
void DeviceStreamReader::feed_framed(uint8_t b, std::vector<Utterance>& out) {
  if (device_ == 6) {
    if (b == kEtx) {
      frame_done(out);
      return;
    }
    frame_ += static_cast<char>(b);
    return;
  }
  if (b == kStx) {
    in_frame_ = true;
    frame_.clear();
    return;
  }
  if (!in_frame_) return;
  if (b == kEtx) {
    in_frame_ = false;
    frame_done(out);
    return;
  }
  frame_ += static_cast<char>(b);
}

void DeviceStreamReader::frame_done(std::vector<Utterance>& out) {
  std::string f;
  f.swap(frame_);
  if (device_ == 6) {
    if (f == " \\F ") alternate_ = false;
    if (f == " \\M ") alternate_ = true;
    if (f.size() == 5 && f.rfind("  \\S", 0) == 0) {
      speed_ = speed_from_byte(6, static_cast<uint8_t>(f[4]));
      return;
    }
    if (f.rfind(" \\", 0) == 0) return;
    if (!f.empty() && f[0] == ' ') f.erase(0, 1);
  } else {
    if (f.empty() || static_cast<uint8_t>(f[0]) != 0x81) return;  // the device's own commands
    f.erase(0, 1);
    if (f == "F3 " || f == "H4 ") {
      alternate_ = false;
      return;
    }
    if (f == "F5 " || f == "H5 ") {
      alternate_ = true;
      return;
    }
    if (f.size() == 3 && f[0] == 'S' && f[2] == ' ') {
      speed_ = speed_from_byte(device_, static_cast<uint8_t>(f[1]));
      return;
    }
    // ":R9" is the device's breath; a pause mark may follow it.
    for (size_t at; (at = f.find(":R9")) != std::string::npos;) f.replace(at, 3, " ");
  }
  text_ = f;
  finish(out);
}

// Device 2: ESC 'K' two-byte JIS, ESC 'H' one-byte; an utterance ends with 0xA1 0x0A.
void DeviceStreamReader::feed_kanji(uint8_t b, std::vector<Utterance>& out) {
  if (after_escape_) {
    after_escape_ = false;
    if (b == 'K') two_byte_ = true;
    if (b == 'H') two_byte_ = false;
    jis_high_ = 0;
    return;
  }
  if (b == kEsc) {
    after_escape_ = true;
    return;
  }
  if (two_byte_) {
    if (jis_high_ == 0) {
      jis_high_ = b;
      return;
    }
    const uint16_t sjis = jis_to_sjis(static_cast<uint16_t>(jis_high_ << 8 | b));
    jis_high_ = 0;
    text_ += static_cast<char>(sjis >> 8);
    text_ += static_cast<char>(sjis & 0xFF);
    return;
  }
  if (b == '\r') return;
  if (b == '\n') {
    // "  \S" and the speed byte: a speed, not an utterance.
    const size_t at = text_.rfind("  \\S");
    if (at != std::string::npos && at + 5 == text_.size()) {
      speed_ = speed_from_byte(2, static_cast<uint8_t>(text_.back()));
      text_.erase(at);
      if (text_.empty()) return;
    }
    if (!text_.empty() && static_cast<uint8_t>(text_.back()) == 0xA1) text_.pop_back();
    finish(out);
    return;
  }
  text_ += static_cast<char>(b);
}

}  // namespace tevo
