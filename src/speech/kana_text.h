#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tevo {

// A spoken text of the program's tables, written in UTF-8 in the source and held as CP932
// bytes: ASCII and half-width katakana only, so the conversion is done by the compiler (and a
// character outside those two is a compile error).
struct KanaText {
  std::array<char, 40> bytes{};
  uint8_t size = 0;

  constexpr KanaText(const char* utf8) {  // NOLINT(google-explicit-constructor)
    for (size_t i = 0; utf8[i] != 0;) {
      const auto c = static_cast<unsigned char>(utf8[i]);
      if (c < 0x80) {
        push(static_cast<char>(c));
        ++i;
        continue;
      }
      if ((c & 0xF0) != 0xE0) throw "only ASCII and half-width katakana";
      const unsigned cp = (c & 0x0Fu) << 12 |
                          (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6 |
                          (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
      if (cp < 0xFF61 || cp > 0xFF9F) throw "only ASCII and half-width katakana";
      push(static_cast<char>(0xA1 + (cp - 0xFF61)));
      i += 3;
    }
  }
  constexpr std::string_view view() const { return {bytes.data(), size}; }

 private:
  constexpr void push(char b) {
    if (size >= bytes.size()) throw "text too long";
    bytes[size++] = b;
  }
};

}  // namespace tevo
