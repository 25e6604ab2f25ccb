/*
 * Plays timed key steps into a key queue and a 16-group key matrix, with a virtual clock deciding
 * when each step is due. The builder calls append steps in time order, and the reading methods
 * apply the due ones before they look at any state. Blocking reads then jump the clock from step
 * to step until input turns up, and throw once the script is empty. The matrix lives in three
 * arrays: held_ for keys down now, latched_ for presses not yet consumed, and look_ for the
 * snapshot taken when group 0 is read.
 */
#include "support/scripted_keyboard.h"

#include <algorithm>

#include "platform/break_flag.h"
#include "platform/pc98_keys.h"

namespace tevo::test {

using platform::BiosKey;

namespace {
// The matrix group of the shift keys. Its low five bits are the shift state given to the key table
// and returned by shift_status.
constexpr int modifier_group = 0x0E;
}

// ---- building the script ----

void ScriptedKeyboard::queue(Step::Kind kind, uint8_t scan, int character, std::string text,
                             uint32_t after) {
  // A step queued after the clock has moved on is timed from now, not from the past.
  script_end_ = std::max(script_end_, clock_.now_ms()) + after;
  // With script_end_ at 20, the clock at 100 and `after` 5, the step lands at 105. Times never
  // decrease along the deque, so apply_due can stop at the first step that is not yet due.
  steps_.push_back(Step{kind, script_end_, scan, character, std::move(text)});
}

ScriptedKeyboard& ScriptedKeyboard::press(uint8_t scan, uint32_t after) {
  queue(Step::press, scan, -1, {}, after);
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::press_char(uint8_t scan, uint8_t character, uint32_t after) {
  queue(Step::press, scan, character, {}, after);
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::release(uint8_t scan, uint32_t after) {
  queue(Step::release, scan, -1, {}, after);
  return *this;
}

// The release is timed from the press: tap(s, 10, 20) on a fresh script presses at 10 ms and
// releases at 30 ms.
ScriptedKeyboard& ScriptedKeyboard::tap(uint8_t scan, uint32_t after, uint32_t hold) {
  return press(scan, after).release(scan, hold);
}

ScriptedKeyboard& ScriptedKeyboard::chord(std::initializer_list<uint8_t> scans, uint32_t after,
                                          uint32_t hold) {
  bool first = true;
  // Only the first press carries the offset, so the others share its time. They still apply in
  // list order: a shift key must come before the key whose character it should change.
  for (uint8_t s : scans) press(s, first ? after : 0), first = false;
  first = true;
  for (uint8_t s : scans) release(s, first ? hold : 0), first = false;
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::console_text(std::string_view cp932, uint32_t after) {
  queue(Step::console, 0, -1, std::string(cp932), after);
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::bios_key(uint8_t scan, uint8_t character, uint32_t after) {
  queue(Step::bios, scan, character, {}, after);
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::stop(uint32_t after) {
  queue(Step::stop, 0, -1, {}, after);
  return *this;
}

// ---- applying it ----

void ScriptedKeyboard::apply(const Step& step) {
  // Any applied step counts as news, so the next matrix look is not taken for a repeat of the last
  // one.
  look_seen_ = false;
  const int group = platform::matrix_group_of(step.scan);
  const uint8_t bit = platform::matrix_bit_of(step.scan);
  switch (step.kind) {
    case Step::press: {
      held_[group] |= bit;
      // The release case leaves this bit alone. It goes at the next group 0 look or, for the shift
      // group, also when a BIOS key is taken.
      latched_[group] |= bit;
      const uint8_t shift = held_[modifier_group] & 0x1F;
      auto key = platform::pc98_bios_key(step.scan, shift);
      // An override also gives a character to a key the table does not know. Without one, such a
      // key sets its matrix bits but puts nothing in the buffer.
      if (step.character >= 0) {
        if (!key) key = BiosKey{step.scan, 0};
        key->character = uint8_t(step.character);
      }
      if (key) queue_.push_key(*key);
      // The STOP key raises the break interrupt as well as entering the buffer.
      if (step.scan == platform::scan::stop) break_flag = true;
      break;
    }
    case Step::release:
      held_[group] &= uint8_t(~bit);
      break;
    case Step::console:
      queue_.push_console(step.text);
      break;
    case Step::bios:
      queue_.push_key(BiosKey{step.scan, uint8_t(step.character)});
      break;
    case Step::stop:
      break_flag = true;
      break;
  }
}

void ScriptedKeyboard::apply_due() {
  while (!steps_.empty() && steps_.front().at_ms <= clock_.now_ms()) {
    Step step = std::move(steps_.front());
    steps_.pop_front();
    apply(step);
  }
}

// True means that at least one step was applied, not that input arrived: a release yields neither
// a key nor a console byte, which is why read and console_read loop.
bool ScriptedKeyboard::advance_to_next_step() {
  if (steps_.empty()) return false;
  if (steps_.front().at_ms > clock_.now_ms()) clock_.set(steps_.front().at_ms);
  apply_due();
  return true;
}

bool ScriptedKeyboard::any_held() const {
  return std::any_of(std::begin(held_), std::end(held_), [](uint8_t g) { return g != 0; });
}

// ---- platform::Keyboard ----

BiosKey ScriptedKeyboard::read() {
  apply_due();
  while (!queue_.has_key()) {
    if (!advance_to_next_step()) throw ScriptExhausted();
  }
  return *take_key();
}

std::optional<BiosKey> ScriptedKeyboard::look() {
  apply_due();
  return queue_.peek_key();
}

uint8_t ScriptedKeyboard::shift_status() {
  apply_due();
  return held_[modifier_group] & 0x1F;
}

uint8_t ScriptedKeyboard::matrix_group(int group) {
  if (group < 0 || group > 15) return 0;
  if (group == 0) {
    // Group 0 begins a new look, so a scan of the matrix must read it first; the other groups are
    // answered from the snapshot made here.
    clock_.advance(look_ms);
    apply_due();
    // A look that can only see again what the previous one saw, with keys held and nothing left
    // to release them, would repeat for ever.
    if (steps_.empty() && look_seen_ && any_held()) throw ScriptExhausted();
    for (int g = 0; g < 16; ++g) look_[g] = held_[g] | latched_[g];
    std::fill(std::begin(latched_), std::end(latched_), uint8_t(0));
    look_seen_ = true;
    return look_[0];
  }
  apply_due();
  // The shift keys are read as they are now (with those pressed for the key not yet taken),
  // never as an earlier look saw them.
  if (group == modifier_group) return held_[group] | latched_[group];
  // A key pressed halfway through a scan shows at once, while one released halfway stays visible
  // until the next look if the snapshot had it.
  return look_[group] | held_[group] | latched_[group];
}

std::optional<BiosKey> ScriptedKeyboard::read_if_waiting() {
  apply_due();
  return take_key();
}

std::optional<BiosKey> ScriptedKeyboard::take_key() {
  auto key = queue_.pop_key();
  // The shift keys pressed and let go for this key are over with it.
  if (key) latched_[modifier_group] = 0;
  return key;
}

void ScriptedKeyboard::wait_for_input(int timeout_ms) {
  apply_due();
  if (break_flag || queue_.has_key() || queue_.console_waiting(definitions_)) return;
  if (steps_.empty()) throw ScriptExhausted();
  const uint64_t next = steps_.front().at_ms;
  // At 100 ms with the next step at 150, a timeout of 20 moves the clock to 120 and applies
  // nothing, while 60 jumps to 150 and applies the step. A negative timeout goes to the next step
  // however far off it is.
  if (timeout_ms >= 0 && next > clock_.now_ms() + uint64_t(timeout_ms)) {
    clock_.advance(uint64_t(timeout_ms));
    return;
  }
  advance_to_next_step();
}

uint8_t ScriptedKeyboard::console_read() {
  apply_due();
  for (;;) {
    if (auto b = queue_.pop_console(definitions_)) return *b;
    if (!advance_to_next_step()) throw ScriptExhausted();
  }
}

bool ScriptedKeyboard::console_input_waiting() {
  apply_due();
  return queue_.console_waiting(definitions_);
}

}  // namespace tevo::test
