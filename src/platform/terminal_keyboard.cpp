#include "platform/terminal_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "platform/break_flag.h"

namespace tevo::platform {
TerminalKeyboard::TerminalKeyboard(int input_fd, Writer write, Clock& clock,
                                   TerminalKeyboardOptions options)
    : fd_(input_fd),
      write_(std::move(write)),
      clock_(clock),
      options_(std::move(options)),
      decoder_(options_.esc_timeout_ms),
      matrix_(std::clamp(options_.hold_time_ms, 10, 1000)) {}

TerminalKeyboard::~TerminalKeyboard() {
  stop();
}

void TerminalKeyboard::start() {
  if (!options_.evdev_device.empty() && !evdev_) {
    evdev_ = EvdevMatrix::open(options_.evdev_device, options_.key_map, evdev_error_);
    if (evdev_) source_ = MatrixSource::evdev;
  }
  const bool ask_kitty = options_.detect_kitty && !kitty_;
  const bool ask_width = options_.probe_braille_width && !width_asked_;
  if (ask_kitty || ask_width) {
    kitty_reply_ = attributes_reply_ = false;
    std::string query = ask_kitty ? "\x1b[?u" : "";
    // The full braille cell at the start of the second row, then ◇, the cursor asked for
    // after each, the row cleared again (the first screen clears it too).
    if (ask_width) query += "\x1b[2;1H\u28FF\x1b[6n\u25C7\x1b[6n\x1b[2K";
    query += "\x1b[c";
    write_(query);
    const uint64_t until = clock_.now_ms() + uint64_t(std::max(options_.detect_timeout_ms, 0));
    do {
      const uint64_t now = clock_.now_ms();
      pump(now < until ? int(until - now) : 0);
    } while (!attributes_reply_ && !closed_ && clock_.now_ms() < until);
    if (ask_kitty) kitty_ = kitty_reply_;
    width_asked_ = width_asked_ || ask_width;
  }
  if (kitty_ && !text_input_) push_flags();
  if (!evdev_) source_ = kitty_ ? MatrixSource::kitty : MatrixSource::hold_time;
}

void TerminalKeyboard::stop() {
  pop_flags();
}

void TerminalKeyboard::push_flags() {
  if (pushed_) return;
  write_("\x1b[>15u");
  pushed_ = true;
  decoder_.set_kitty_events(true);
  if (pushed_hook_) pushed_hook_(true);
}

void TerminalKeyboard::pop_flags() {
  if (!pushed_) return;
  write_("\x1b[<u");
  pushed_ = false;
  decoder_.set_kitty_events(false);
  // No release will come for what is down now, nor an end to the chords typed ahead.
  let_all_in();
  matrix_.release_all();
  if (pushed_hook_) pushed_hook_(false);
}

void TerminalKeyboard::forget_held_keys() {
  let_all_in();
  matrix_.release_all();
}

void TerminalKeyboard::set_text_input(bool on) {
  if (on == text_input_) return;
  text_input_ = on;
  if (!kitty_) return;
  if (on)
    pop_flags();
  else
    push_flags();
}

int TerminalKeyboard::hold_time_ms() const {
  return source_ == MatrixSource::hold_time ? matrix_.hold_time_ms() : 0;
}

void TerminalKeyboard::idle() {
  if (idle_hook_) idle_hook_();
}

bool TerminalKeyboard::pump(int timeout_ms) {
  uint64_t now = clock_.now_ms();
  for (auto due : {decoder_.deadline(), repeat_wait_deadline()}) {
    if (!due) continue;
    const int until = *due > now ? int(*due - now) : 0;
    if (timeout_ms < 0 || until < timeout_ms) timeout_ms = until;
  }
  pollfd fds[3] = {
      {fd_, POLLIN, 0}, {evdev_ ? evdev_->fd() : -1, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
  const int n = closed_ ? 0 : ::poll(fds, 3, timeout_ms);
  bool happened = n == 0 && timeout_ms >= 0;
  now = clock_.now_ms();
  events_.clear();
  if (n > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
    char buf[4096];
    const ssize_t got = ::read(fd_, buf, sizeof buf);
    if (got > 0) {
      ++batch_;
      decoder_.feed(std::string_view(buf, size_t(got)), now, events_);
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      // The terminal is gone: nothing more will come. This is the same hang-up as the kernel's
      // SIGHUP (which may have come already), and goes the same way.
      closed_ = true;
      ::raise(SIGHUP);
    }
    happened = true;
  }
  if (n > 0 && evdev_ && (fds[1].revents & POLLIN)) happened = true;
  if (n > 0 && (fds[2].revents & POLLIN)) {
    if (drain_wake_) drain_wake_();
    idle();
    happened = true;
  }
  decoder_.expire(now, events_);
  end_repeat_wait(now);
  for (const auto& e : events_) handle(e, now);
  end_repeat_wait(now);
  let_in(now);
  return happened || !events_.empty();
}

void TerminalKeyboard::handle(const PcKeyEvent& event, uint64_t now_ms) {
  switch (event.kind) {
    case PcKeyEvent::kitty_flags:
      kitty_reply_ = true;
      return;
    case PcKeyEvent::device_attributes:
      attributes_reply_ = true;
      return;
    case PcKeyEvent::cursor_position:
      // Only the answers to the width probe: they come before the attributes.
      if (!options_.probe_braille_width || width_asked_ || attributes_reply_) return;
      if (++probe_reports_ == 1) {
        if (event.code == 2 || event.code == 3) braille_columns_ = int(event.code) - 1;
        probe_column_ = event.code;
      } else if (probe_reports_ == 2 && braille_columns_ != 0 &&
                 (event.code == probe_column_ + 1 || event.code == probe_column_ + 2)) {
        ambiguous_columns_ = int(event.code - probe_column_);
      }
      return;
    case PcKeyEvent::dropped:
      if (!evdev_) matrix_.release_all();  // it may have been a release
      return;
    default:
      break;
  }
  auto m = map_key_event(event, options_.key_map);
  if (!m) return;
  // In the order they came, behind the chords the reader has not taken yet (and the key that
  // waits to be told from a repeat).
  offer(Pending{std::move(*m), now_ms, batch_});
}

BiosKey TerminalKeyboard::read() {
  idle();
  pump(0);
  for (;;) {
    if (queue_.has_key()) break;
    reader_moves_on();  // a read that waits: the reader is past any chord
    if (queue_.has_key()) break;
    if (closed_) return BiosKey{scan::esc, 0x1B};
    pump(-1);
  }
  // The keys read while the buffer is emptied after a key, or between looks, are the chord's.
  if (reader_ != Reader::flushing && reader_ != Reader::scanning) reader_ = Reader::free;
  matrix_.key_taken();
  return *queue_.pop_key();
}

std::optional<BiosKey> TerminalKeyboard::look() {
  const bool emptying = reader_ == Reader::flushing || reader_ == Reader::scanning;
  if (emptying)
    pump(0);
  else
    reader_moved_on();
  auto key = queue_.peek_key();
  if (!key && emptying) {
    // The buffer is empty: a look at the matrix (or a wait before it) comes next.
    reader_ = reader_ == Reader::flushing ? Reader::flushed : Reader::scan_flushed;
  }
  return key;
}

uint8_t TerminalKeyboard::waiting_key_shifts() {
  uint64_t stamp = 0;
  if (!queue_.peek_key(&stamp)) {
    key_shifts_.clear();
    return 0;
  }
  if (source_ != MatrixSource::hold_time) return 0;
  while (!key_shifts_.empty() && key_shifts_.front().first < stamp) key_shifts_.pop_front();
  if (key_shifts_.empty() || key_shifts_.front().first != stamp) return 0;
  return key_shifts_.front().second & (shift_bit::shift | shift_bit::ctrl | shift_bit::grph);
}

uint8_t TerminalKeyboard::shift_status() {
  const uint64_t now = clock_.now_ms();
  if (evdev_) evdev_->update(matrix_, now);  // the shift keys as they are, not at the last look
  return uint8_t((matrix_.shift_status(now) | waiting_key_shifts()) & 0x1F);
}

uint8_t TerminalKeyboard::matrix_group(int group) {
  if (group != 0) {
    const uint64_t now = clock_.now_ms();
    // The reader takes each key's modifier from the shift keys, between looks: the device is
    // read for them too (presses it reports stay for the next look).
    if (group != 0x0E) return matrix_.group(group, now);
    if (evdev_) evdev_->update(matrix_, now);
    return uint8_t(matrix_.group(group, now) | waiting_key_shifts());
  }
  // The looks of a chord (after the key and the emptying of the buffer) see it alone. Any other
  // look sees what is there, then lets the next chord in for the look after it.
  const bool chord_look = reader_ != Reader::free && reader_ != Reader::scanning;
  if (!chord_look) reader_ = Reader::free;
  uint64_t now = clock_.now_ms();
  int wait = 0;
  if ((matrix_.any_down(now) || matrix_.nfer_latched()) && !may_let_in()) {
    // A key is down: wait a moment for its release (or the next key) rather than spin, and
    // never past the end of a held-time key.
    wait = look_wait_ms;
    if (auto e = matrix_.next_expiry(now)) wait = std::min<int>(wait, int(*e - now));
  }
  pump(wait);
  now = clock_.now_ms();
  if (evdev_) evdev_->update(matrix_, now);
  const uint8_t bits = matrix_.look(now);
  reader_looked();
  const bool saw_keys = matrix_.look_saw_keys();
  if (!chord_look) reader_moves_on();
  // A look that sees nothing held ends the chord.
  reader_ = saw_keys ? Reader::scanning : Reader::free;
  return bits;
}

std::optional<BiosKey> TerminalKeyboard::read_if_waiting() {
  // A key that comes during this call is handed out by the next one, so that the shift keys
  // it brought are in the matrix before the reader, who looks at them first, takes the key.
  if (!queue_.has_key()) {
    reader_moved_on();  // asking for the next key: the reader is done with the last chord
    return std::nullopt;
  }
  // The shift keys latched so far came with the key taken now; those that come during this call
  // belong to the next.
  matrix_.key_taken();
  uint64_t stamp = 0;
  auto key = queue_.pop_key(&stamp);
  reader_took_key(stamp);
  pump(0);
  return key;
}

void TerminalKeyboard::wait_for_input(int timeout_ms) {
  // The wait between two looks of a chord; any other wait is for the next key.
  idle();
  const bool between_looks = reader_ == Reader::scan_flushed;
  if (between_looks) {
    reader_ = Reader::scan_waited;
    pump(0);
  } else {
    reader_moved_on();
  }
  if (break_flag || queue_.has_key() || queue_.console_waiting(definitions_) || closed_ ||
      may_let_in())
    return;
  uint64_t now = clock_.now_ms();
  // All the chord's keys are reported up: the next look ends it, so it comes at once. (Keys
  // without releases are up only when their hold time runs out; their looks keep their pace.)
  if (between_looks && source_ != MatrixSource::hold_time && !matrix_.any_down(now) &&
      !matrix_.nfer_latched())
    return;
  if (auto e = matrix_.next_expiry(now)) {
    const int until = int(*e - now);
    if (timeout_ms < 0 || until < timeout_ms) timeout_ms = until;
  }
  pump(timeout_ms);
}

void TerminalKeyboard::show_progress() {
  idle();
  pump(0);
}

uint8_t TerminalKeyboard::console_read() {
  idle();
  pump(0);
  for (;;) {
    reader_moves_on(true);
    if (auto b = queue_.pop_console(definitions_)) {
      // A key read as console input is taken as a BIOS read takes it: the shift keys latched
      // for it are over (a capital typed at a prompt must not shift the next chord).
      if (queue_.last_from_key()) matrix_.key_taken();
      return *b;
    }
    if (closed_) return 0x1B;
    pump(-1);
  }
}

bool TerminalKeyboard::console_input_waiting() {
  reader_moved_on(true);
  return queue_.console_waiting(definitions_);
}

}  // namespace tevo::platform
