#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tevo::platform {

// A key as the keyboard BIOS hands it out: PC-9801 scan code and character.
struct BiosKey {
  uint8_t scan = 0;
  uint8_t character = 0;
  bool operator==(const BiosKey&) const = default;
};

// PC-9801 scan codes the editor refers to by name (the key with scan code s is bit s % 8 of
// matrix group s / 8).
namespace scan {
inline constexpr uint8_t esc = 0x00, bs = 0x0E, tab = 0x0F, ret = 0x1C, space = 0x34;
inline constexpr uint8_t xfer = 0x35, roll_up = 0x36, roll_down = 0x37, ins = 0x38, del = 0x39;
inline constexpr uint8_t up = 0x3A, left = 0x3B, right = 0x3C, down = 0x3D;
inline constexpr uint8_t home_clr = 0x3E, help = 0x3F, nfer = 0x51, stop = 0x60, copy = 0x61;
inline constexpr uint8_t f1 = 0x62;  // f1..f10 = 62h..6Bh; with SHIFT 82h.., with CTRL 92h..
inline constexpr uint8_t shift = 0x70, caps = 0x71, kana = 0x72, grph = 0x73, ctrl = 0x74;
}  // namespace scan

// Bits of the shift status (keyboard BIOS function 02h).
namespace shift_bit {
inline constexpr uint8_t shift = 0x01, caps = 0x02, kana = 0x04, grph = 0x08, ctrl = 0x10;
}

// Where the key matrix comes from; the editor says which at start.
enum class MatrixSource : uint8_t { kitty, evdev, hold_time, script };

// The program's definitions of the function and editing keys for the DOS console, in the
// 386-byte layout of the key-definition service: f1..f10 and SHIFT+f1..f10 (16 bytes each),
// then ROLL UP, ROLL DOWN, INS, DEL, Up, Left, Right, Down, HOME CLR, HELP, SHIFT+HOME CLR
// (6 bytes each).
using KeyDefinitions = std::array<uint8_t, 386>;

// The keyboard BIOS (interrupt 18h), the DOS console input that shares its buffer, and the key
// matrix. Implementations: the terminal (with kitty, evdev or hold-time matrix) and a script.
class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // BIOS 00h: waits for a key and removes it. Pending screen output is flushed before waiting.
  virtual BiosKey read() = 0;
  // BIOS 01h: the next key, left in the buffer; nullopt when none is waiting.
  virtual std::optional<BiosKey> look() = 0;
  // BIOS 02h: shift status (shift_bit).
  virtual uint8_t shift_status() = 0;
  // BIOS 04h: one group (0..15) of the key matrix, a bit per key held down. Reading group 0
  // starts a new look: a key pressed and released since the previous look counts as held for
  // this one look, so a quick tap is never lost.
  virtual uint8_t matrix_group(int group) = 0;
  // BIOS 05h: a key if one is waiting, removed; nullopt otherwise. Never waits.
  virtual std::optional<BiosKey> read_if_waiting() = 0;
  // Waits until a key or console input is waiting, the matrix changes, or the break flag is set,
  // or `timeout_ms` has passed (-1: no limit); pending screen output is flushed first. The
  // polling readers call it where the machine would spin on 05h, so that no loop burns time.
  virtual void wait_for_input(int timeout_ms = -1) { (void)timeout_ms; }
  // Flushes pending screen output and takes in the keys that have come, without waiting: a
  // long operation that polls with read_if_waiting shows each of its steps and sees the keys
  // that stop it.
  virtual void show_progress() {}

  // DOS function 07h: one byte of console input, waiting for it. Characters arrive as CP932
  // bytes (a double-byte character as two reads); function and editing keys send the bytes of
  // their entries in the key definitions.
  virtual uint8_t console_read() = 0;
  // DOS function 0Bh: whether console input is waiting.
  virtual bool console_input_waiting() = 0;
  // Whether the byte console_read returned last was sent by a key (its character, or its entry
  // in the key definitions) (true) or is text from an input method (false); nullopt where the
  // keyboard cannot tell. Lets a text field keep the bytes E0h..EDh of the function and editing
  // keys apart from the lead bytes of double-byte text.
  virtual std::optional<bool> console_byte_from_key() const { return std::nullopt; }

  // The key-definition service (INT DCh, CL = 0Ch read, 0Dh write).
  virtual KeyDefinitions key_definitions() const = 0;
  virtual void set_key_definitions(const KeyDefinitions& table) = 0;

  virtual MatrixSource matrix_source() const = 0;
  // Hold time of the hold-time matrix in milliseconds (0 for exact sources).
  virtual int hold_time_ms() const { return 0; }
  // Text typed through an input method needs the terminal's plain key reporting: true while
  // romaji or kana text input is on.
  virtual void set_text_input(bool on) { (void)on; }
  // The terminal comes back from another program: no release will come for the keys held
  // before it, so none is held any more.
  virtual void forget_held_keys() {}
};

}  // namespace tevo::platform
