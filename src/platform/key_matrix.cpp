/*
 * Merges key events and device snapshots into one matrix of 16 groups of 8 bits. current() works
 * out which keys are down at a given time from the exact bits and the expiry times, which apply()
 * and set_exact() feed; time always comes in as an argument, so callers must use one clock
 * throughout. A tap also leaves a bit in latched_, which look() moves into view_ for group() to
 * read. The modifier group goes its own way: its lock bits come from locks_, and key_taken() ends
 * its taps.
 */
#include "platform/key_matrix.h"

#include <algorithm>

#include "platform/keyboard.h"
#include "platform/pc98_keys.h"

namespace tevo::platform {
namespace {
constexpr int modifier_group = 0x0E;
constexpr uint8_t lock_bits = 0x06;  // CAPS, kana
// NFER is 51h, so group 0Ah, bit 1: it lies outside the modifier group and needs a mask of its
// own.
constexpr int nfer_group = scan::nfer >> 3;
constexpr uint8_t nfer_bit = uint8_t(1u << (scan::nfer & 7));

bool is_shift_key(uint8_t scan) {
  return scan == scan::shift || scan == scan::ctrl || scan == scan::grph || scan == scan::nfer;
}
}  // namespace

void KeyMatrix::apply(const Pc98KeyEvent& e, uint64_t now_ms, uint64_t stamp) {
  if (!e.console.empty()) return;
  const bool repeat = e.action == PcKeyEvent::repeat;
  if (e.action == PcKeyEvent::release) {
    // The latch ends in look() when its chord is over, so letting go of the latch key changes
    // nothing.
    if (!e.nfer_latch) release(e.scan);
    return;
  }
  if (e.nfer_latch) {
    if (!repeat) latch_nfer();
    return;
  }
  press(e.scan, now_ms, e.exact, repeat);
  // press() refuses codes from 80h up by itself, but stamps_ has only 128 entries and needs its
  // own check.
  if (e.scan < 0x80) stamps_[e.scan] = stamp;
  static constexpr struct {
    uint8_t bit, scan;
  } shifts[] = {{shift_bit::shift, scan::shift},
                {shift_bit::ctrl, scan::ctrl},
                {shift_bit::grph, scan::grph}};
  for (const auto& s : shifts) {
    if (e.shift & s.bit) {
      // The terminal said it was held but reports no shift keys of its own: it is held like
      // the key, for as long as the key, even when an earlier key still holds it. (Where keys
      // are exact, the shift keys report themselves.)
      const bool held_exactly = exact_[modifier_group] & matrix_bit_of(s.scan);
      // A shift key that is already down exactly gets no hold time, which would keep it down after
      // its release.
      if (!e.exact && !held_exactly) press(s.scan, now_ms, false);
    } else if (!is_shift_key(e.scan)) {
      // The key came without it. A held-time shift key was held for the key before only, so
      // that a key typed within the hold time after a shifted one does not take its shift.
      if (e.exact)
        release(s.scan);
      else
        expires_[s.scan] = 0;
    }
  }
}

void KeyMatrix::press(uint8_t scan, uint64_t now_ms, bool exact, bool repeat) {
  if (scan >= 0x80) return;
  const int g = matrix_group_of(scan);
  const uint8_t bit = matrix_bit_of(scan);
  if (scan == scan::caps || scan == scan::kana) {
    // An auto-repeating lock key must not flip on and off, so only the first press counts.
    if (!repeat) locks_ ^= bit;
    return;
  }
  if (scan == scan::nfer && !exact) {
    if (!repeat) latch_nfer();
    return;
  }
  // A hold time never shortens an earlier one and lasts at least 1 ms: with 60 ms, a press at 1000
  // counts as down until 1060.
  if (exact) {
    exact_[g] |= bit;
    last_seen_[scan] = now_ms;
  } else
    expires_[scan] = std::max(expires_[scan], now_ms + uint64_t(std::max(hold_time_ms_, 1)));
  latched_[g] |= bit;
}

// Only the exact bit falls here. A tap stays in latched_ for the next look, and a hold time runs
// out by itself.
void KeyMatrix::release(uint8_t scan) {
  if (scan >= 0x80) return;
  exact_[matrix_group_of(scan)] &= uint8_t(~matrix_bit_of(scan));
}

void KeyMatrix::latch_nfer() {
  nfer_latch_ = nfer_latch_ == Latch::off ? Latch::armed : Latch::off;
}

void KeyMatrix::release_all() {
  std::fill(std::begin(exact_), std::end(exact_), uint8_t(0));
  std::fill(std::begin(expires_), std::end(expires_), uint64_t(0));
}

void KeyMatrix::set_exact(const uint8_t down[16], const uint8_t pressed[16]) {
  for (int g = 0; g < 16; ++g) {
    exact_[g] = down[g];
    latched_[g] |= pressed[g];
    // Half the maximum keeps the stale test in current() true and leaves room to add stale_ms
    // without wrapping round to a small time.
    for (int b = 0; b < 8; ++b) last_seen_[g * 8 + b] = UINT64_MAX / 2;  // a device never lies
  }
  exact_[modifier_group] &= uint8_t(~lock_bits);  // the locks are kept here, not as keys
  latched_[modifier_group] &= uint8_t(~lock_bits);
}

uint8_t KeyMatrix::current(int g, uint64_t now_ms) const {
  uint8_t bits = 0;
  for (int b = 0; b < 8; ++b) {
    const int s = g * 8 + b;
    const bool exact = exact_[g] & (1u << b);
    // An exact letter last seen at 5000 is down up to 6999 and up from 7000; shift keys and NFER
    // skip that test.
    if ((exact && (is_shift_key(uint8_t(s)) || now_ms < last_seen_[s] + stale_ms)) ||
        expires_[s] > now_ms)
      bits |= uint8_t(1u << b);
  }
  if (g == modifier_group) bits = uint8_t((bits & ~lock_bits) | locks_);
  return bits;
}

uint8_t KeyMatrix::look(uint64_t now_ms) {
  bool other_key = false;
  for (int g = 0; g < 16; ++g) {
    view_[g] = current(g, now_ms) | latched_[g];
    latched_[g] = 0;
    // Shift keys, locks and NFER itself do not count as a chord, or pressing SHIFT first would use
    // up the latch.
    const uint8_t keys = g == modifier_group ? 0
                         : g == nfer_group   ? view_[g] & ~nfer_bit
                                             : view_[g];
    if (keys) other_key = true;
  }
  // With the latch armed, looks that see nothing, A, A, nothing show NFER up, down, down, up, and
  // the fourth turns the latch off.
  if (nfer_latch_ != Latch::off) {
    if (other_key) {
      nfer_latch_ = Latch::shown;
      view_[nfer_group] |= nfer_bit;
    } else if (nfer_latch_ == Latch::shown) {
      nfer_latch_ = Latch::off;  // the chord it was for is over
    }
  }
  return view_[0];
}

uint8_t KeyMatrix::group(int g, uint64_t now_ms) const {
  if (g < 0 || g > 15) return 0;
  if (g == modifier_group) return current(g, now_ms) | latched_[g];
  return view_[g] | current(g, now_ms) | latched_[g];
}

void KeyMatrix::key_taken() {
  latched_[modifier_group] = 0;
}

void KeyMatrix::forget_before(uint64_t stamp) {
  for (int s = 0; s < 128; ++s) {
    const int g = matrix_group_of(uint8_t(s));
    // The key of the event itself has an equal stamp and stays: with stamp 7, a key last pressed
    // by event 6 goes.
    if (g == modifier_group || stamps_[s] >= stamp) continue;
    expires_[s] = 0;
    latched_[g] &= uint8_t(~matrix_bit_of(uint8_t(s)));
  }
}

bool KeyMatrix::holds_keys(uint64_t now_ms, int except) const {
  for (int g = 0; g < 16; ++g) {
    if (g == modifier_group) continue;
    uint8_t bits = current(g, now_ms);
    if (except >= 0 && except < 0x80 && matrix_group_of(uint8_t(except)) == g)
      bits &= uint8_t(~matrix_bit_of(uint8_t(except)));
    if (bits != 0) return true;
  }
  return false;
}

bool KeyMatrix::look_saw_keys() const {
  for (int g = 0; g < 16; ++g)
    if (g != modifier_group && view_[g] != 0) return true;
  return false;
}

uint8_t KeyMatrix::shift_status(uint64_t now_ms) const {
  // Bits 0 to 4 of the group, scan codes 70h to 74h, stand in the same places as in shift_bit, so
  // a mask is enough.
  return current(modifier_group, now_ms) & 0x1F;
}

bool KeyMatrix::any_down(uint64_t now_ms) const {
  for (int g = 0; g < 16; ++g) {
    // A lock bit stays set while the lock is on, and would otherwise make this true with no key
    // touched.
    const uint8_t mask = g == modifier_group ? uint8_t(~lock_bits) : uint8_t(0xFF);
    if ((current(g, now_ms) | latched_[g]) & mask) return true;
  }
  return false;
}

bool KeyMatrix::held(uint8_t scan, uint64_t now_ms) const {
  if (scan >= 0x80) return false;
  return (current(matrix_group_of(scan), now_ms) & matrix_bit_of(scan)) != 0;
}

std::optional<uint64_t> KeyMatrix::next_expiry(uint64_t now_ms) const {
  std::optional<uint64_t> next;
  for (uint64_t t : expires_)
    if (t > now_ms && (!next || t < *next)) next = t;
  return next;
}

}  // namespace tevo::platform
