// The terminal keyboard's filter of auto-repeat: where the terminal reports no releases, a key
// held past the keyboard's repeat delay comes again and again as presses, which would type its
// chord's cell again (or the cell of its last key). Holding a chord types one cell.
#include <algorithm>

#include "platform/pc98_keys.h"
#include "platform/terminal_keyboard.h"

namespace tevo::platform {
namespace {

// A held-time key that types a character without CTRL or GRPH: a key of a chord.
bool chord_key(const Pc98KeyEvent& e) {
  if (e.exact || e.action != PcKeyEvent::press || !e.console.empty() || e.nfer_latch ||
      e.scan >= 0x80 || matrix_group_of(e.scan) == 0x0E ||
      (e.shift & (shift_bit::ctrl | shift_bit::grph)) != 0) {
    return false;
  }
  const auto key = bios_key_for(e, 0);
  return key && ((key->character >= 0x21 && key->character <= 0x7E) ||
                 (key->character >= 0xA1 && key->character <= 0xDF));
}

}  // namespace

void TerminalKeyboard::offer(Pending p) {
  // Text typed through the keys (romaji, kana) is no chord: a held key repeats there, as in
  // any other program.
  if (source_ != MatrixSource::hold_time || text_input_ || !chord_key(p.event)) {
    end_repeat_wait(UINT64_MAX);  // what came after the waiting key goes in after it
    pending_.push_back(std::move(p));
    return;
  }
  const uint64_t now = p.arrival_ms;
  const uint8_t scan = p.event.scan;
  if (repeating_.any() && now > repeat_last_ms_ + kRepeatGapMs) repeating_.reset();
  if (repeating_.test(scan)) {
    repeat_last_ms_ = now;  // still held
    return;
  }
  const uint64_t hold = uint64_t(matrix_.hold_time_ms());
  if (chord_open_ && now > chord_last_ms_ + hold) {
    last_chord_scans_ = chord_scans_;
    last_chord_end_ms_ = chord_last_ms_ + hold;
    chord_scans_.reset();
    chord_open_ = false;
  }
  if (!suspect_.empty()) {
    const bool again = std::any_of(suspect_.begin(), suspect_.end(),
                                   [scan](const Pending& s) { return s.event.scan == scan; });
    if (again) {
      // The key came again within the wait: it is held down, repeating.
      suspect_.clear();
      chord_scans_.reset();
      chord_open_ = false;
      repeating_.set(scan);
      repeat_last_ms_ = now;
      return;
    }
    end_repeat_wait(UINT64_MAX);  // another key: a chord typed on purpose
  } else if (!chord_open_ && last_chord_scans_.test(scan) &&
             now < last_chord_end_ms_ + kRepeatWindowMs) {
    suspect_.push_back(std::move(p));
    suspect_until_ = now + kRepeatWaitMs;
    return;
  }
  chord_scans_.set(scan);
  chord_last_ms_ = now;
  chord_open_ = true;
  pending_.push_back(std::move(p));
}

void TerminalKeyboard::end_repeat_wait(uint64_t now_ms) {
  if (suspect_.empty() || now_ms < suspect_until_) return;
  // It keeps the time it came: its hold may be over by now, but the next look sees it, as it
  // sees a quick tap, and a key typed after it makes a chord of its own.
  for (Pending& p : suspect_) {
    chord_scans_.set(p.event.scan);
    chord_last_ms_ = p.arrival_ms;
    chord_open_ = true;
    pending_.push_back(std::move(p));
  }
  suspect_.clear();
}

std::optional<uint64_t> TerminalKeyboard::repeat_wait_deadline() const {
  if (suspect_.empty()) return std::nullopt;
  return suspect_until_;
}

}  // namespace tevo::platform
