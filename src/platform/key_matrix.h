#pragma once
#include <cstdint>
#include <optional>

#include "platform/key_map.h"

namespace tevo::platform {

// The PC-9801 key matrix (16 groups of 8 keys, scan code s at bit s % 8 of group s / 8), fed by
// key events. A key from an exact source (kitty press/release, evdev) is down from its press to
// its release; any other key counts as held until `hold_time_ms` after its last press or repeat,
// so that keys typed together within that time form one chord. Either way a key pressed since
// the previous look is seen by the next look, however short the press.
//
// CAPS and kana are locks, as on the machine: a press turns them on or off, and their bits stay
// set while they are on. NFER can be latched for the next chord: the latch shows NFER down in
// the looks that see some other key down and ends with the first look that sees none after it.
// Held-time NFER presses latch too, since such a source cannot hold a key.
//
// So that no key is left down when a release is lost (garbage on the line, a terminal that
// stops reporting): an exact key other than SHIFT, CTRL, GRPH and NFER counts as up once
// `stale_ms` pass without a press or repeat of it (a held key repeats), and an exact shift key
// is let go when a key event says it is not held.
class KeyMatrix {
 public:
  explicit KeyMatrix(int hold_time_ms = 60) : hold_time_ms_(hold_time_ms) {}

  int hold_time_ms() const { return hold_time_ms_; }
  void set_hold_time_ms(int ms) { hold_time_ms_ = ms; }

  static constexpr uint64_t stale_ms = 2000;

  // Applies a key event at `now_ms`: presses, repeats and releases, the shift keys that came
  // with it, the locks and the NFER latch. `stamp` (rising from event to event) marks the keys
  // it presses, for forget_before.
  void apply(const Pc98KeyEvent& event, uint64_t now_ms, uint64_t stamp = 0);
  // A press or repeat of `scan` at `now_ms`.
  void press(uint8_t scan, uint64_t now_ms, bool exact, bool repeat = false);
  void release(uint8_t scan);
  // Latches NFER for the next chord; a second latch before the chord takes it back.
  void latch_nfer();
  bool nfer_latched() const { return nfer_latch_ != Latch::off; }
  // Every key up (the locks stay): nothing can be left stuck down when releases stop coming.
  void release_all();
  // The exact part of the matrix from a device (evdev): the keys down now, and those pressed
  // since the previous call.
  void set_exact(const uint8_t down[16], const uint8_t pressed[16]);

  // Starts a look at `now_ms` and returns group 0 of it. Other groups are read with group().
  uint8_t look(uint64_t now_ms);
  // Group `g` of the present look (keys pressed since it began count too). The shift keys of
  // group 0Eh are read as they are now, with those pressed for the key not yet taken: never as
  // an earlier look saw them, since the reader takes the modifier of each key from them.
  uint8_t group(int g, uint64_t now_ms) const;
  // A key was taken from the buffer: the shift keys pressed and let go for it are over.
  void key_taken();
  // The reader begins with the key that the event `stamp` brought: keys other than the shift
  // keys that events before it pressed belong to keys already taken. A held-time one is no
  // longer held, and a tap of one is no longer shown to the next look (an exact key held down
  // stays down).
  void forget_before(uint64_t stamp);
  // Whether a key other than SHIFT, CTRL, GRPH and the locks (and other than `except`) is down
  // at `now_ms`; taps waiting for a look do not count. False once a chord is over.
  bool holds_keys(uint64_t now_ms, int except = -1) const;
  // Whether the present look saw such a key.
  bool look_saw_keys() const;
  // Shift status (shift_bit) from group 0Eh.
  uint8_t shift_status(uint64_t now_ms) const;
  // Whether any key is down at `now_ms`, or waits to be seen by a look.
  bool any_down(uint64_t now_ms) const;
  // Whether the modifier key `scan` is held down right now.
  bool held(uint8_t scan, uint64_t now_ms) const;
  // When the next held-time key runs out; nullopt when none is held that way.
  std::optional<uint64_t> next_expiry(uint64_t now_ms) const;

 private:
  enum class Latch : uint8_t { off, armed, shown };
  uint8_t current(int g, uint64_t now_ms) const;

  int hold_time_ms_;
  uint8_t exact_[16] = {};
  uint64_t expires_[128] = {};    // per scan code: held-time keys are down until then
  uint64_t last_seen_[128] = {};  // per scan code: the last press or repeat of an exact key
  uint64_t stamps_[128] = {};     // per scan code: the stamp of the event that pressed it last
  uint8_t latched_[16] = {};      // pressed since the previous look
  uint8_t view_[16] = {};         // what the present look sees
  uint8_t locks_ = 0;             // CAPS and kana bits of group 0Eh
  Latch nfer_latch_ = Latch::off;
};

}  // namespace tevo::platform
