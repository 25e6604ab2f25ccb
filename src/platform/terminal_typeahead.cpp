// The terminal keyboard's keys typed ahead: key events wait in arrival order and go into the
// buffer and the matrix one chord at a time, as the reader takes the chords.
#include <algorithm>

#include "platform/break_flag.h"
#include "platform/pc98_keys.h"
#include "platform/terminal_keyboard.h"

namespace tevo::platform {
namespace {

constexpr int modifier_group = 0x0E;

// SHIFT, CTRL, GRPH and the locks go with the keys of a chord; they neither make nor end one.
bool is_modifier(uint8_t scan) {
  return scan >= 0x80 || matrix_group_of(scan) == modifier_group;
}

// Keys that type a character may be part of a chord; the reader takes any other key alone.
bool types_character(const BiosKey& key) {
  return (key.character >= 0x21 && key.character <= 0x7E) ||
         (key.character >= 0xA1 && key.character <= 0xDF);
}

}  // namespace

std::optional<BiosKey> TerminalKeyboard::apply(const Pending& p, uint64_t now_ms) {
  const Pc98KeyEvent& e = p.event;
  if (!e.console.empty()) {
    queue_.push_console(e.console);
    return std::nullopt;
  }
  // A held-time key is held from when it came; an exact one until its release.
  const uint64_t at = e.exact ? now_ms : p.arrival_ms;
  const uint64_t stamp = ++stamp_;
  // With evdev the device gives the matrix, its locks and the latch; the terminal the keys.
  if (!evdev_) matrix_.apply(e, at, stamp);
  if (e.sets_break) break_flag = true;
  auto key = bios_key_for(e, matrix_.shift_status(at));
  if (key) {
    queue_.push_key(*key, stamp);
    key_shifts_.emplace_back(stamp, matrix_.shift_status(at));
    if (key_shifts_.size() > 256) key_shifts_.pop_front();
    if (chord_key_ == 0) chord_key_ = stamp;
  }
  if (evdev_ || is_modifier(e.scan)) return key;
  if (e.exact) {
    if (!e.nfer_latch) unseen_ = true;
  } else if (e.action == PcKeyEvent::press) {
    chord_pressed_ = true;
    chord_alone_ = key && !types_character(*key);  // NFER for the next chord too
    if (!e.nfer_latch) {
      chord_until_ = std::max(chord_until_, p.arrival_ms + uint64_t(matrix_.hold_time_ms()));
      pressed_in_[e.scan] = p.batch;
    }
  }
  return key;
}

bool TerminalKeyboard::waits_for_look(const Pending& p) const {
  const Pc98KeyEvent& e = p.event;
  if (evdev_ || !e.exact || e.action != PcKeyEvent::release || e.nfer_latch || is_modifier(e.scan))
    return false;
  // Keys pressed and let go in one read are held for one look each, in turn, as when typed:
  // NFER held over a chord is seen held, the keys of a chord are seen together. So while the
  // chord's first key waits for the reader, or the reader takes the chord.
  if (!unseen_) return false;
  if (reader_ != Reader::free) return true;
  uint64_t first = 0;
  return queue_.peek_key(&first) && first == chord_key_;
}

bool TerminalKeyboard::starts_chord(const Pending& p) const {
  const Pc98KeyEvent& e = p.event;
  // The device's matrix is its own, in real time: no chord of it waits here.
  if (evdev_ || e.exact || !e.console.empty() || e.action != PcKeyEvent::press) return false;
  if (is_modifier(e.scan) || !chord_pressed_) return false;
  // A key the reader takes alone comes alone, before and after: a SPACE typed with a chord in
  // one read is its own blank, not a key lost with the chord.
  if (chord_alone_) return true;
  const auto key = bios_key_for(e, matrix_.shift_status(p.arrival_ms));
  if (key && !types_character(*key)) return true;
  // After every key of the chord has run out: this one was not held together with them.
  if (p.arrival_ms >= chord_until_) return true;
  // The same key twice in one read was let go in between: a second chord.
  return !e.nfer_latch && pressed_in_[e.scan] == p.batch;
}

bool TerminalKeyboard::ends_chord(const Pending& p, const std::optional<BiosKey>& key,
                                  uint64_t now_ms) const {
  const Pc98KeyEvent& e = p.event;
  if (evdev_ || !e.exact || !e.console.empty() || is_modifier(e.scan)) return false;
  // The release that leaves no key held.
  if (e.action == PcKeyEvent::release) return !e.nfer_latch && !matrix_.holds_keys(now_ms);
  // A key the reader takes alone (SPACE, NFER, the editing keys) pressed on its own: the keys
  // pressed while it is held come after it, as the reader would have seen them come.
  return e.action == PcKeyEvent::press && key && !types_character(*key) &&
         !matrix_.holds_keys(now_ms, e.scan);
}

void TerminalKeyboard::begin_chord() {
  holding_ = false;
  chord_pressed_ = false;
  chord_alone_ = false;
  chord_until_ = 0;
  chord_key_ = 0;
  std::fill(std::begin(pressed_in_), std::end(pressed_in_), uint64_t(0));
}

void TerminalKeyboard::let_in(uint64_t now_ms) {
  while (!holding_ && !pending_.empty()) {
    if (waits_for_look(pending_.front())) break;
    if (starts_chord(pending_.front())) {
      holding_ = true;
      break;
    }
    const Pending p = std::move(pending_.front());
    pending_.pop_front();
    const auto key = apply(p, now_ms);
    if (ends_chord(p, key, now_ms)) holding_ = true;
  }
}

void TerminalKeyboard::let_all_in() {
  while (!pending_.empty()) {
    const Pending p = std::move(pending_.front());
    pending_.pop_front();
    apply(p, p.arrival_ms);
  }
  begin_chord();
}

bool TerminalKeyboard::may_let_in() const {
  return !holding_ && !pending_.empty();
}

void TerminalKeyboard::reader_moves_on(bool console) {
  reader_ = Reader::free;
  // A chord that put nothing into the buffer is nothing the reader will take: the next comes.
  // (Each round lets at least one event in.)
  while (holding_ && (console ? !queue_.console_waiting(definitions_) : !queue_.has_key())) {
    begin_chord();
    let_in(clock_.now_ms());
  }
}

void TerminalKeyboard::reader_moved_on(bool console) {
  reader_moves_on(console);
  pump(0);
  // The chord that this read completed may have left the buffer empty: the next one comes.
  reader_moves_on(console);
}

void TerminalKeyboard::reader_took_key(uint64_t stamp) {
  // The first key the reader takes after the last chord: what came before it belongs to the
  // keys taken before it, not to this chord. (Keys taken while the buffer is emptied, or right
  // after a look that saw keys, are the chord's own.)
  if (!evdev_ && reader_ != Reader::flushing && reader_ != Reader::scanning)
    matrix_.forget_before(stamp);
  reader_ = Reader::flushing;
}

void TerminalKeyboard::reader_looked() {
  unseen_ = false;
}

}  // namespace tevo::platform
