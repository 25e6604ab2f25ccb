#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "translate/kana_tables.h"

namespace tevo {

// A text of ASCII and half-width katakana written in UTF-8, as the single CP932 bytes it
// stands for, NUL-padded to N bytes. The translators' tables are written in UTF-8 and packed
// with this at compile time.
template <size_t N>
struct PackedBytes {
  std::array<uint8_t, N> b{};
  int n = 0;  // bytes used
  bool fits = true;
};

template <size_t N>
constexpr PackedBytes<N> pack_half_width(std::string_view s) {
  PackedBytes<N> out;
  for (size_t k = 0; k < s.size();) {
    uint8_t byte = static_cast<uint8_t>(s[k]);
    size_t width = 1;
    if (byte == 0xEF && k + 3 <= s.size()) {
      byte = kana::reading_code_of(s.substr(k, 3));
      width = 3;
    }
    if (out.n == static_cast<int>(N)) {
      out.fits = false;
      break;
    }
    out.b[static_cast<size_t>(out.n++)] = byte;
    k += width;
  }
  return out;
}

}  // namespace tevo
