#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/key_queue.h"
#include "platform/keyboard.h"
#include "support/virtual_clock.h"

namespace tevo::test {

// Thrown when the program under test waits for a key that the script does not hold, so that no
// test can hang.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("keyboard script exhausted") {}
};

// A keyboard driven by a script of timed presses and releases on a virtual clock. Steps are
// queued with a time offset from the previous step (`after`, default 0 ms). A press puts the
// key into the BIOS buffer with its character (from the PC-9801 key table, following SHIFT, CTRL,
// GRPH and kana lock as held in the script; `character` overrides) and sets its matrix bit; a
// release clears the bit. A press and release that both fall between two matrix looks still count
// as held for the next look.
//
// Time: a blocking read (BIOS 00h, console input) advances the clock to the next scripted step
// and throws ScriptExhausted when none is left; each matrix look (reading group 0) advances the
// clock by `look_ms` (1 ms) and applies the steps that are due; non-waiting reads apply the
// steps that are due without advancing the clock. A matrix look while keys are held and no step
// is left throws ScriptExhausted (from the second such look on: the first may be the one that
// ends a chord held together with a shift key).
class ScriptedKeyboard : public platform::Keyboard {
 public:
  explicit ScriptedKeyboard(VirtualClock& clock) : clock_(clock) {}

  // ---- building the script ----
  ScriptedKeyboard& press(uint8_t scan, uint32_t after = 0);
  ScriptedKeyboard& press_char(uint8_t scan, uint8_t character, uint32_t after = 0);
  ScriptedKeyboard& release(uint8_t scan, uint32_t after = 0);
  // Press, then release `hold` ms later.
  ScriptedKeyboard& tap(uint8_t scan, uint32_t after = 0, uint32_t hold = 20);
  // All keys pressed together, released together `hold` ms later.
  ScriptedKeyboard& chord(std::initializer_list<uint8_t> scans, uint32_t after = 0,
                          uint32_t hold = 30);
  // Text for the DOS console channel, as typed through an input method: CP932 bytes, each
  // byte one console read (no matrix bits, no BIOS keys).
  ScriptedKeyboard& console_text(std::string_view cp932, uint32_t after = 0);
  // A BIOS key (scan code and character) that sets no matrix bit: what the terminal delivers
  // for a key it reports without releases.
  ScriptedKeyboard& bios_key(uint8_t scan, uint8_t character, uint32_t after = 0);
  // STOP (or CTRL+C): sets the break flag when the step is due.
  ScriptedKeyboard& stop(uint32_t after = 0);

  // Steps not yet applied.
  size_t pending_steps() const { return steps_.size(); }
  uint32_t look_ms = 1;

  // ---- platform::Keyboard ----
  platform::BiosKey read() override;
  std::optional<platform::BiosKey> look() override;
  uint8_t shift_status() override;
  uint8_t matrix_group(int group) override;
  std::optional<platform::BiosKey> read_if_waiting() override;
  // Moves the clock to the next step (at most `timeout_ms` on) unless something is waiting;
  // throws ScriptExhausted when nothing is waiting and no step is left.
  void wait_for_input(int timeout_ms = -1) override;
  // Runs `on_progress` (what a terminal would flush shows now).
  void show_progress() override {
    if (on_progress) on_progress();
  }
  std::function<void()> on_progress;
  uint8_t console_read() override;
  bool console_input_waiting() override;
  std::optional<bool> console_byte_from_key() const override { return queue_.last_from_key(); }
  platform::KeyDefinitions key_definitions() const override { return definitions_; }
  void set_key_definitions(const platform::KeyDefinitions& table) override { definitions_ = table; }
  platform::MatrixSource matrix_source() const override { return platform::MatrixSource::script; }

 private:
  struct Step {
    enum Kind { press, release, console, bios, stop } kind;
    uint64_t at_ms;
    uint8_t scan;
    int character;  // -1: from the key table
    std::string text;
  };
  void queue(Step::Kind kind, uint8_t scan, int character, std::string text, uint32_t after);
  void apply(const Step& step);
  void apply_due();
  bool advance_to_next_step();  // false when none left
  bool any_held() const;
  // Pops the next BIOS key, ending the shift keys that were latched for it.
  std::optional<platform::BiosKey> take_key();

  VirtualClock& clock_;
  uint64_t script_end_ = 0;  // time of the last queued step
  std::deque<Step> steps_;
  platform::KeyQueue queue_;  // the buffer the BIOS and the console share
  uint8_t held_[16] = {};
  uint8_t latched_[16] = {};  // pressed since the previous look
  uint8_t look_[16] = {};     // what the current look sees
  bool look_seen_ = false;    // a look has happened since the last step was applied
  platform::KeyDefinitions definitions_{};
};

}  // namespace tevo::test
