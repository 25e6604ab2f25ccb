#pragma once
#include <bitset>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/evdev_matrix.h"
#include "platform/key_map.h"
#include "platform/key_matrix.h"
#include "platform/key_queue.h"
#include "platform/keyboard.h"
#include "platform/legacy_decoder.h"

namespace tevo::platform {

struct TerminalKeyboardOptions {
  int hold_time_ms = 60;         // hold time of keys whose release the terminal does not report
  int esc_timeout_ms = 50;       // a lone ESC is the Escape key after this
  bool detect_kitty = true;      // ask the terminal whether it has the kitty keyboard protocol
  int detect_timeout_ms = 1000;  // longest wait for the terminal's replies
  // Ask, once, how many columns the terminal gives a braille character (the screen's cells).
  bool probe_braille_width = false;
  std::string evdev_device;  // a Linux input device to read the matrix from; empty: none
  KeyMap key_map;
};

// The keyboard BIOS, the DOS console input and the key matrix over a terminal's input.
//
// start() asks the terminal for the kitty protocol (CSI ? u, then CSI c: the reply to the
// second always comes, to the first only from terminals that have it) and, when it is there,
// pushes the flags CSI > 15 u (all keys as escape codes, with repeats and releases); stop()
// pops them (CSI < u), as does set_text_input(true) for the time an input method is used.
// With `probe_braille_width` the same query writes a braille character and then an East Asian
// ambiguous one (◇) on the second row and asks where the cursor went after each (CSI 6 n,
// answered before CSI c). Without the protocol the matrix
// holds each key for the hold time after its last byte. With
// `evdev_device` set and readable, the matrix comes from that device and only the keys from
// the terminal.
//
// Blocking reads call the idle hook (the renderer's flush) before they wait. A look at the
// matrix (group 0) takes what the terminal has sent without waiting, or, while a key is down,
// waits a few milliseconds at most for more, returning as soon as a byte comes.
//
// Keys typed ahead: a terminal may deliver several chords in one read (ssh, tmux, a busy
// machine), where the machine's keyboard would have delivered them one after another while the
// reader looked at the matrix. So key events wait in arrival order and go into the buffer and
// the matrix one chord at a time. With exact keys a chord ends with the release that leaves no
// key held but the shift keys; with held-time keys before the same key again in one read, or a
// key that comes after the chord's hold time. A key that types no character (SPACE, NFER, the
// editing keys), which the reader takes alone, is a chord of its own: what is pressed while it
// is held comes after it. The next chord goes in once the reader is done with the present one,
// as its calls show: the reader that took a key empties the buffer and looks at the matrix,
// waiting between looks, until a look sees nothing held; any other call means it has moved on.
// So emptying the buffer after a key drops only that chord's keys, each chord is seen alone and
// in order, and the buffer emptied anywhere else drops every key typed ahead. Releases that
// came in one read with their presses go in one per look, so that the keys of a chord are seen
// held together (and NFER held over it, held), as when typed.
class TerminalKeyboard : public Keyboard {
 public:
  using Writer = std::function<void(std::string_view)>;
  TerminalKeyboard(int input_fd, Writer write, Clock& clock, TerminalKeyboardOptions options = {});
  ~TerminalKeyboard() override;
  TerminalKeyboard(const TerminalKeyboard&) = delete;
  TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;

  // Detects the protocol and opens the evdev device; call once the terminal is in raw mode.
  void start();
  // Gives the terminal back its key reporting (pops the kitty flags). start() undoes it.
  void stop();
  void set_idle_hook(std::function<void()> hook) { idle_hook_ = std::move(hook); }
  // Told true when the kitty flags are pushed and false when popped, so that the terminal's
  // own exit path (a signal) can pop them too.
  void set_kitty_pushed_hook(std::function<void(bool)> hook) { pushed_hook_ = std::move(hook); }
  // A descriptor that becomes readable when a wait should end early (a signal: SIGWINCH,
  // SIGINT); `drain` empties it. After a wake the idle hook runs again (the screen may have
  // changed size) and wait_for_input returns.
  void set_wake(int fd, std::function<void()> drain) {
    wake_fd_ = fd;
    drain_wake_ = std::move(drain);
  }

  bool kitty_detected() const { return kitty_; }
  // The columns a braille character took on the terminal (1 or 2); 0: not asked, or no answer.
  int braille_columns() const { return braille_columns_; }
  // The same for an East Asian ambiguous character.
  int ambiguous_columns() const { return ambiguous_columns_; }
  // Why the evdev device named in the options is not used; empty when it is, or none was named.
  const std::string& evdev_error() const { return evdev_error_; }
  const KeyMatrix& matrix() const { return matrix_; }

  BiosKey read() override;
  std::optional<BiosKey> look() override;
  uint8_t shift_status() override;
  uint8_t matrix_group(int group) override;
  std::optional<BiosKey> read_if_waiting() override;
  void wait_for_input(int timeout_ms = -1) override;
  void show_progress() override;
  uint8_t console_read() override;
  bool console_input_waiting() override;
  std::optional<bool> console_byte_from_key() const override { return queue_.last_from_key(); }
  KeyDefinitions key_definitions() const override { return definitions_; }
  void set_key_definitions(const KeyDefinitions& table) override { definitions_ = table; }
  MatrixSource matrix_source() const override { return source_; }
  int hold_time_ms() const override;
  void set_text_input(bool on) override;
  void forget_held_keys() override;

  // The longest a look waits for more input while a key is down.
  static constexpr int look_wait_ms = 4;

 private:
  // Reads what the terminal sent, waiting at most `timeout_ms` (-1: until something comes);
  // true when anything came or a timeout ran out.
  bool pump(int timeout_ms);
  void handle(const PcKeyEvent& event, uint64_t now_ms);

  // Keys typed ahead (terminal_typeahead.cpp).
  struct Pending {
    Pc98KeyEvent event;
    uint64_t arrival_ms;
    uint64_t batch;  // which read brought it
  };
  // What the reader is doing, as far as its calls show: free, or taking a chord.
  enum class Reader : uint8_t {
    free,
    flushing,      // it took a key and empties the buffer
    flushed,       // ... and has; its first look may come
    scanning,      // a look saw keys held; the buffer is emptied after it
    scan_flushed,  // ... and is; a wait, or the next look, comes
    scan_waited,   // it waited after emptying the buffer; the next look comes
  };
  // Auto-repeat of held-time keys (terminal_repeats.cpp). Such a terminal sends a held key's
  // repeats as presses, faster than anyone types. A chord key that was in the last chord and
  // comes within kRepeatWindowMs of it waits up to kRepeatWaitMs: the same key again in that
  // time is the key held, and it and its repeats are dropped until they stop for kRepeatGapMs;
  // else it goes in when the wait ends (or another key comes), so that a cell typed twice on
  // purpose is typed twice.
  static constexpr uint64_t kRepeatWaitMs = 100, kRepeatGapMs = 120, kRepeatWindowMs = 2000;
  void offer(Pending p);
  // Lets the waiting key in once its wait is over at `now_ms` (UINT64_MAX: whatever the time).
  void end_repeat_wait(uint64_t now_ms);
  std::optional<uint64_t> repeat_wait_deadline() const;
  // Lets waiting events into the buffer and the matrix as far as the present chord goes.
  void let_in(uint64_t now_ms);
  // Every waiting event, chord or not (the terminal stops reporting releases).
  void let_all_in();
  // Whether events wait that the next pump lets in (a look, not the reader, holds them).
  bool may_let_in() const;
  // Applies one event; the key it put into the buffer.
  std::optional<BiosKey> apply(const Pending& p, uint64_t now_ms);
  bool waits_for_look(const Pending& p) const;
  bool starts_chord(const Pending& p) const;
  bool ends_chord(const Pending& p, const std::optional<BiosKey>& key, uint64_t now_ms) const;
  void begin_chord();
  // A call that shows the reader is past the chord it was taking: the next chord may come once
  // the buffer holds no key (no console byte, for the console reads).
  void reader_moves_on(bool console = false);
  // The same, around a read of what the terminal sent.
  void reader_moved_on(bool console = false);
  void reader_took_key(uint64_t stamp);
  void reader_looked();
  // The shift keys that the key at the head of the buffer came with, where the terminal
  // reports no releases: such a shift key counts as held only for the hold time after its
  // key, and a look at the matrix ends what was latched for it, so a key read late (CTRL+Down
  // read on a busy machine) would lose them.
  uint8_t waiting_key_shifts();
  void push_flags();
  void pop_flags();
  void idle();

  int fd_;
  Writer write_;
  Clock& clock_;
  TerminalKeyboardOptions options_;
  LegacyDecoder decoder_;
  KeyMatrix matrix_;
  KeyQueue queue_;
  KeyDefinitions definitions_{};
  std::unique_ptr<EvdevMatrix> evdev_;
  std::string evdev_error_;
  MatrixSource source_ = MatrixSource::hold_time;
  std::function<void()> idle_hook_;
  std::function<void(bool)> pushed_hook_;
  int wake_fd_ = -1;
  std::function<void()> drain_wake_;
  bool kitty_ = false;       // the terminal has the protocol
  bool pushed_ = false;      // our flags are pushed now
  bool text_input_ = false;  // an input method is in use: flags popped
  bool kitty_reply_ = false, attributes_reply_ = false;
  bool width_asked_ = false;
  int braille_columns_ = 0, ambiguous_columns_ = 0;
  int probe_reports_ = 0;  // position reports to the probe so far
  uint32_t probe_column_ = 0;
  bool closed_ = false;  // the terminal's input has ended
  std::vector<PcKeyEvent> events_;

  std::vector<Pending> suspect_;  // a chord key that may be the last chord's repeat
  uint64_t suspect_until_ = 0;
  std::bitset<128> chord_scans_, last_chord_scans_, repeating_;
  uint64_t chord_last_ms_ = 0, last_chord_end_ms_ = 0, repeat_last_ms_ = 0;
  bool chord_open_ = false;

  std::deque<Pending> pending_;
  bool holding_ = false;  // the present chord is complete: what follows waits in pending_
  Reader reader_ = Reader::free;
  uint64_t batch_ = 0;  // reads of the terminal so far
  uint64_t stamp_ = 0;  // key events let in so far
  // The shift keys each waiting key came with (its stamp, the shift status at its arrival).
  std::deque<std::pair<uint64_t, uint8_t>> key_shifts_;
  bool unseen_ = false;     // an exact key event was let in after the last look
  uint64_t chord_key_ = 0;  // the stamp of the present chord's first key; 0: none yet
  // The present chord's held-time keys: whether it has any, when the last runs out, and in
  // which read each key was pressed.
  bool chord_pressed_ = false;
  bool chord_alone_ = false;  // its last key is one the reader takes alone
  uint64_t chord_until_ = 0;
  uint64_t pressed_in_[128] = {};
};

}  // namespace tevo::platform
