#pragma once
#include <cstdint>
#include <optional>

namespace tevo {

// Shift-JIS double-byte code to JIS X 0208 (high byte << 8 | low byte).
constexpr uint16_t sjis_to_jis(uint16_t sjis) {
  unsigned s1 = sjis >> 8, s2 = sjis & 0xFF;
  unsigned j1 = (s1 - (s1 <= 0x9F ? 0x70u : 0xB0u)) << 1;
  unsigned j2 = 0;
  if (s2 < 0x9F) {
    --j1;
    j2 = s2 - 0x1F - (s2 >= 0x80 ? 1 : 0);
  } else {
    j2 = s2 - 0x7E;
  }
  return static_cast<uint16_t>(j1 << 8 | j2);
}

// JIS X 0208 to Shift-JIS.
constexpr uint16_t jis_to_sjis(uint16_t jis) {
  unsigned j1 = jis >> 8, j2 = jis & 0xFF;
  unsigned s1 = ((j1 + 1) >> 1) + (j1 <= 0x5E ? 0x70u : 0xB0u);
  unsigned s2 = 0;
  if (j1 & 1) {
    s2 = j2 + 0x1F + (j2 >= 0x60 ? 1 : 0);
  } else {
    s2 = j2 + 0x7E;
  }
  return static_cast<uint16_t>(s1 << 8 | s2);
}

// The Shift-JIS code device 2 is sent for a one-byte character (ASCII or half-width kana),
// with a following ﾞ or ﾟ folded in (`next`); nullopt when there is none. `folded` tells that
// `next` was used.
std::optional<uint16_t> device2_sjis(uint8_t ch, uint8_t next, bool* folded);

}  // namespace tevo
