#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace tevo::platform {

// The keys of a PC keyboard, as the terminal decoders report them. A printable key is its
// unshifted character on the standard US layout (0x20..0x7E, letters in lower case), so that a
// key is known by its position whatever layout the user types with; the others are named.
enum class PcKey : uint16_t {
  none = 0,
  escape = 0x100,
  enter,
  tab,
  backspace,
  insert,
  del,
  left,
  right,
  up,
  down,
  page_up,
  page_down,
  home,
  end,
  caps_lock,
  scroll_lock,
  num_lock,
  print_screen,
  pause,
  menu,
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  kp_0,
  kp_1,
  kp_2,
  kp_3,
  kp_4,
  kp_5,
  kp_6,
  kp_7,
  kp_8,
  kp_9,
  kp_decimal,
  kp_divide,
  kp_multiply,
  kp_subtract,
  kp_add,
  kp_enter,
  kp_equal,
  kp_separator,
  kp_left,
  kp_right,
  kp_up,
  kp_down,
  kp_page_up,
  kp_page_down,
  kp_home,
  kp_end,
  kp_insert,
  kp_delete,
  kp_begin,
  left_shift,
  left_control,
  left_alt,
  left_super,
  right_shift,
  right_control,
  right_alt,
  right_super,
  iso_level3_shift,
  // keys of the Japanese keyboard
  muhenkan,
  henkan,
  katakana_hiragana,
  zenkaku_hankaku,
  yen,
  ro,
  end_of_keys
};

inline constexpr PcKey printable_key(char c) {
  return PcKey(uint8_t(c));
}
inline constexpr bool is_printable_key(PcKey k) {
  return uint16_t(k) >= 0x20 && uint16_t(k) <= 0x7E;
}

// Modifier bits as the kitty keyboard protocol counts them (the legacy decoder uses the same).
namespace pc_mod {
inline constexpr uint8_t shift = 1, alt = 2, ctrl = 4, super = 8, caps_lock = 64, num_lock = 128;
}

// One thing the terminal said.
struct PcKeyEvent {
  enum Kind : uint8_t {
    key,                // a key pressed, repeated or released
    input_text,         // a character that is no key of the keyboard (input method text)
    kitty_flags,        // the reply to the kitty protocol query
    device_attributes,  // the reply to the primary device attributes request
    cursor_position,    // a cursor position report below the first row; code: its column
    dropped,            // a sequence broken off: what it was (a release?) is lost
  };
  enum Action : uint8_t { press = 1, repeat = 2, release = 3 };
  Kind kind = key;
  Action action = press;
  PcKey pc_key = PcKey::none;
  uint8_t mods = 0;    // pc_mod bits held with the key
  char32_t text = 0;   // the character the key typed, when the terminal said so; for input_text
                       // the character itself
  bool exact = false;  // the source reports releases: the key is down until its release
  uint32_t code = 0;   // a kitty key number outside PcKey (pc_key is none), for the key map
  bool operator==(const PcKeyEvent&) const = default;
};

// The name of a key in the key-map file ("F11", "RightAlt", "a", "KP_4" ...), and back.
std::string_view pc_key_name(PcKey key);
std::optional<PcKey> pc_key_from_name(std::string_view name);

}  // namespace tevo::platform
