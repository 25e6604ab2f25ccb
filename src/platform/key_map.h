#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/keyboard.h"
#include "platform/pc_keys.h"

namespace tevo::platform {

// What a PC key stands for: a PC-9801 scan code (0..7Fh), NFER as a one-shot latch for the next
// chord, or nothing.
namespace key_target {
inline constexpr uint8_t nfer_latch = 0x80, none = 0xFF;
}

// The PC key → PC-9801 key map. The default follows the PC-9801 keyboard by position: letters,
// digits and signs where they stand on a Japanese keyboard, Esc = ESC, Pause = STOP, F1..F10 =
// f1..f10, Alt = GRPH, Muhenkan and Right Alt = NFER, F11 = NFER for the next chord, Henkan and
// F12 = XFER, Katakana/Hiragana and Scroll Lock = kana lock, Caps Lock = CAPS, Page Down / Up =
// ROLL UP / DOWN, Insert, Delete, Home = HOME CLR, End = HELP, the keypad = the ten-key pad.
//
// A key-map file changes it, one key a line:
//
//     # comment
//     PC key = PC-9801 key
//
// PC key: a letter or digit, a sign's name (Minus Equal LeftBracket RightBracket Backslash
// Semicolon Apostrophe Grave Comma Period Slash Space), Escape Enter Tab Backspace Insert Delete
// Home End PageUp PageDown Up Down Left Right F1..F12 Pause ScrollLock CapsLock NumLock
// PrintScreen Menu, KP_0..KP_9 KP_Decimal KP_Divide KP_Multiply KP_Subtract KP_Add KP_Enter
// KP_Equal KP_Separator (and KP_Left KP_Home ... as the keypad reports them with Num Lock off),
// LeftShift RightShift LeftControl RightControl LeftAlt RightAlt AltGr LeftSuper RightSuper,
// Muhenkan Henkan KatakanaHiragana ZenkakuHankaku Yen Ro, or kitty:N for a key the terminal
// reports under the kitty protocol with the number N. Names are not case sensitive.
//
// PC-9801 key: its legend as on the keyboard (ESC, STOP, COPY, f1..f10, vf1..vf5, GRPH, CTRL,
// SHIFT, CAPS, kana, NFER, XFER, ROLL UP, ROLL DOWN, INS, DEL, HOME CLR, HELP, Up, Down, Left,
// Right, BS, TAB, RETURN, SPACE, a letter, digit or sign, "ten 0".."ten 9", "ten +" and the
// other ten-key signs), a scan code in hex such as 51h, "NFER latch" (NFER for the next chord
// only) or "none" (the key is ignored).
class KeyMap {
 public:
  KeyMap();

  uint8_t target(PcKey key) const;
  uint8_t target_of_code(uint32_t kitty_code) const;
  void set(PcKey key, uint8_t target);
  void set_code(uint32_t kitty_code, uint8_t target);

  // Reads the text of a key-map file over the present map. Returns a message for each line it
  // could not use (such a line changes nothing).
  std::vector<std::string> load(std::string_view text);

 private:
  std::array<uint8_t, size_t(PcKey::end_of_keys)> map_{};
  std::vector<std::pair<uint32_t, uint8_t>> codes_;
};

// A key event on the PC-9801 side.
struct Pc98KeyEvent {
  uint8_t scan = 0;  // the key's plain scan code (its matrix position)
  PcKeyEvent::Action action = PcKeyEvent::press;
  bool exact = false;       // a release will follow; else the key is held for the hold time
  uint8_t shift = 0;        // shift_bit: SHIFT, CTRL, GRPH that came with the key
  bool typed_text = false;  // the terminal sent the character: it decides, not the held keys
  int character = -1;       // the BIOS character when no key table entry gives it
  bool nfer_latch = false;  // NFER for the next chord only
  bool sets_break = false;  // STOP, CTRL+BREAK
  std::string console;      // CP932 text for the console channel, no key at all
  bool operator==(const Pc98KeyEvent&) const = default;
};

// The PC-9801 event of a decoded terminal event; nullopt when it means nothing here (a key
// mapped to none, a reply, a character with no CP932 form).
std::optional<Pc98KeyEvent> map_key_event(const PcKeyEvent& event, const KeyMap& map);

// The BIOS key that a press (or repeat) of `event` puts into the buffer, with the shift status
// `status` of the matrix (held shift keys and locks); nullopt when none.
std::optional<BiosKey> bios_key_for(const Pc98KeyEvent& event, uint8_t status);

// The PC-9801 key that types the character `c` (ASCII or CP932 half-width katakana) and the
// shift keys it needs; nullopt when no key does.
std::optional<std::pair<uint8_t, uint8_t>> pc98_key_for_char(uint8_t c);

}  // namespace tevo::platform
