#include "translate/kana_to_braille.h"

#include <array>
#include <cstdint>

#include "platform/cp932.h"
#include "translate/kana_to_braille_tables.h"

namespace tevo {

namespace {

using k2b::CharClass;

inline constexpr std::array<k2b::Bytes, k2b::kPairCount> kPairBytes = [] {
  std::array<k2b::Bytes, k2b::kPairCount> t{};
  for (int k = 0; k < k2b::kPairCount; ++k) t[k] = k2b::bytes_of(k2b::kPairs[k].source);
  return t;
}();

constexpr uint8_t kVoicingMark = 0xDE;      // ﾞ
constexpr uint8_t kSemiVoicingMark = 0xDF;  // ﾟ

class Writer {
 public:
  explicit Writer(std::string_view source) : src_(source) {}

  std::string run() {
    while (at_ < src_.size() && static_cast<int>(out_.size()) < k2b::kStartLimit) {
      uint8_t c = byte(at_);
      if (is_sjis_lead(c) && at_ + 1 < src_.size()) {
        at_ += 2;  // a full-width character has no braille here
        continue;
      }
      item_.clear();
      used_ = 1;
      write_item(c);
      // An item that would overrun the line ends the output whole rather than cut in two.
      if (out_.size() + item_.size() > static_cast<size_t>(k2b::kMaxCells)) break;
      out_ += item_;
      at_ += used_;
    }
    return out_;
  }

 private:
  uint8_t byte(size_t k) const { return k < src_.size() ? static_cast<uint8_t>(src_[k]) : 0; }

  void write_item(uint8_t c) {
    const k2b::ByteEntry& e = k2b::kByteTable[c];
    switch (e.cls) {
      case CharClass::kNone:
        return;
      case CharClass::kSymbol:
      case CharClass::kLetter:
        if (c == ' ' || c == '\n') {
          item_ += static_cast<char>(c);
          if (byte(at_ + 1) == '?' && !letter_) {
            item_ += k2b::kQuestionSign;
            used_ = 2;
          }
          letter_ = number_ = false;
          return;
        }
        if (e.cls == CharClass::kLetter && !letter_) item_ += k2b::kLetterSign;
        number_ = false;
        letter_ = true;
        item_ += e.cells;
        return;
      case CharClass::kDigit:
        if (!number_) item_ += k2b::kNumberSign;
        number_ = true;
        letter_ = false;
        item_ += e.cells;
        return;
      case CharClass::kKana:
      case CharClass::kMark:
        if (letter_) item_ += ' ';
        letter_ = number_ = false;
        if (e.cls == CharClass::kKana) {
          write_kana(e.cells);
        } else {
          item_ += e.cells;
        }
        if (byte(at_ + used_) == '?') {
          item_ += k2b::kQuestionSign;
          ++used_;
        }
        return;
    }
  }

  // A kana with the marks and small kana after it that form one sound.
  void write_kana(std::string_view cells) {
    for (int k = 0; k < k2b::kPairCount; ++k) {
      const k2b::Bytes& p = kPairBytes[k];
      bool match = true;
      for (int j = 0; j < p.n && match; ++j) match = byte(at_ + j) == p.b[j];
      if (match) {
        item_ += k2b::kPairs[k].cells;
        used_ = p.n;
        return;
      }
    }
    uint8_t next = byte(at_ + 1);
    if (next == kVoicingMark || next == kSemiVoicingMark) {
      item_ += next == kVoicingMark ? k2b::kVoicedPrefix : k2b::kSemiVoicedPrefix;
      used_ = 2;
    }
    item_ += cells;
  }

  std::string_view src_;
  size_t at_ = 0;
  std::string out_;
  std::string item_;     // the cells of the character being written
  size_t used_ = 1;      // source bytes the item takes
  bool letter_ = false;  // the previous character was a letter or a sign
  bool number_ = false;  // inside a run of digits
};

}  // namespace

std::string kana_to_braille(std::string_view source) {
  return Writer(source).run();
}

}  // namespace tevo
