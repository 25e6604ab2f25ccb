#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace tevo::platform {

// One key of the PC-9801 keyboard: its legend and the characters the keyboard BIOS gives for it.
// A character of 0 with `in_buffer` set is a key that enters the buffer with no character (the
// function and editing keys).
struct Pc98Key {
  std::string_view name;     // legend, e.g. "F", "ten 4", "ROLL UP"; empty: no key there
  uint8_t normal = 0;        // no shift key
  uint8_t shifted = 0;       // SHIFT
  uint8_t kana = 0;          // kana lock
  uint8_t kana_shifted = 0;  // kana lock and SHIFT (the small kana)
  uint8_t ctrl = 0;          // CTRL (valid when `has_ctrl`)
  bool has_ctrl = false;     // whether CTRL with this key gives a character at all
  bool in_buffer = false;    // whether a press puts a key into the BIOS buffer
  bool letter = false;       // CAPS lock gives the shifted letter
  uint8_t shift_scan = 0;    // scan code with SHIFT (0: unchanged)
  uint8_t ctrl_scan = 0;     // scan code with CTRL (0: unchanged)
};

// The keyboard by scan code (0..127). Scan code s is bit s % 8 of matrix group s / 8.
const Pc98Key& pc98_key(uint8_t scan);

// The BIOS key for a press of `scan` under the shift status `shift` (shift_bit): the scan code
// (f-keys, XFER, NFER and HOME CLR change theirs with SHIFT or CTRL) and the character. nullopt
// for keys that never enter the buffer (the shift keys) and for CTRL with a key that has no
// control character (the digits), which the BIOS drops.
std::optional<BiosKey> pc98_bios_key(uint8_t scan, uint8_t shift);

// The plain scan code of a BIOS key (82h..9Bh back to 62h..6Bh, A5h/B5h to XFER and so on).
uint8_t pc98_plain_scan(uint8_t bios_scan);

inline constexpr int matrix_group_of(uint8_t scan) {
  return scan >> 3;
}
inline constexpr uint8_t matrix_bit_of(uint8_t scan) {
  return uint8_t(1u << (scan & 7));
}

}  // namespace tevo::platform
