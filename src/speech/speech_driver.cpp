/*
 * Turns commands and text into the bytes of the selected device and carries them to the port. Text
 * goes through speak_text and speak_char, commands through speech_command, and both end in
 * speech_put_byte, which fills a ring queue or, unbuffered, writes straight to the driver.
 * speech_pump takes one byte at a time from the queue to the printer port or board driver.
 * SpeechState remembers the voice and mode last sent, so that repeats cost no bytes. The stop-key
 * poll runs inside the waits; a stop sets state.stop and leads to Flush, which empties the queue
 * and forgets that voice and mode.
 */
#include "speech/speech_driver.h"

#include <string>

#include "platform/clock.h"
#include "platform/cp932.h"
#include "shell/settings.h"
#include "speech/cell_classes.h"
#include "speech/character_names.h"
#include "speech/jis_codes.h"

namespace tevo {
namespace {

constexpr uint8_t kStxByte = 0x02;
constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kDakuten = 0xDE, kHandakuten = 0xDF;

int device_of(const SpeechLink& link) {
  return link.settings.speech_device;
}
const SpeechDeviceForm& form_of(const SpeechLink& link) {
  return speech_device_form(device_of(link));
}

// The stop-key poll; -1 also marks the stop in the state.
int poll(SpeechLink& link) {
  const int r = link.poll ? link.poll() : 0;
  if (r == -1) link.state.stop = true;
  return r;
}

void sleep_ms(SpeechLink& link, uint32_t ms) {
  if (link.clock != nullptr) link.clock->sleep_ms(ms);
}

void device_put(SpeechLink& link, uint8_t byte) {
  if (form_of(link).bus == SpeechBus::board) {
    board_put(link, byte);
  } else {
    printer_port_put(link, byte);
  }
}

void put(SpeechLink& link, std::string_view bytes) {
  speech_put_string(link, bytes);
}

// Settings outside '1' to '5' count as '3'. With base '8' and step -1, speed '3' gives '8' - 2 =
// '6'.
uint8_t speed_byte(const SpeechLink& link) {
  const SpeechDeviceForm& f = form_of(link);
  int s = link.settings.speech_speed;
  if (s < '1' || s > '5') s = '3';
  return static_cast<uint8_t>(f.speed_base + f.speed_step * (s - '1'));
}

// Device 2's two character modes.
void device2_mode(SpeechLink& link, KanjiState mode) {
  // After a flush or reset of device 2 the state is none, which matches neither mode, so the next
  // call sends its escape again.
  if (link.state.kanji == mode) return;
  const char cmd[] = {static_cast<char>(kEsc), mode == KanjiState::two_byte ? 'K' : 'H'};
  put(link, {cmd, 2});
  link.state.kanji = mode;
}

void device2_jis(SpeechLink& link, uint16_t sjis) {
  device2_mode(link, KanjiState::two_byte);
  const uint16_t jis = sjis_to_jis(sjis);
  speech_put_byte(link, static_cast<uint8_t>(jis >> 8));
  speech_put_byte(link, static_cast<uint8_t>(jis & 0xFF));
}

// A state is recorded only when the bytes went out unstopped.
template <typename T>
void record(SpeechLink& link, T& field, T value) {
  // A stop may have flushed the bytes. Recording the value anyway would make the next command take
  // it as set and send nothing.
  if (!link.state.stop) field = value;
}

void forget_device_state(SpeechState& st, bool with_kanji) {
  st.vss_mode = VssMode::none;
  st.voice = VoiceState::none;
  if (with_kanji) st.kanji = KanjiState::none;
}

bool is_mark(uint8_t c) {
  return c == '\'' || c == '*' || c == '?' || c == '~';
}

}  // namespace

void speech_queue_clear(SpeechState& state) {
  state.queue.count = 0;
  state.queue.read = 0;
  state.queue.write = 0;
}

// ---- the byte layer ----

void speech_put_byte(SpeechLink& link, uint8_t byte) {
  // The count is raised before the byte is stored, so the queue holds at most kSpeechQueueSize - 1
  // bytes. When this byte would fill it, the queue is first drained down to kSpeechQueueLow. On a
  // stop, Flush zeroes the count, which also takes back the raise.
  if (device_of(link) == 0) return;
  SpeechState& st = link.state;
  if (!st.buffered) {
    device_put(link, byte);
    return;
  }
  SpeechQueue& q = st.queue;
  ++q.count;
  if (q.count >= kSpeechQueueSize) {
    while (!st.stop && speech_busy(link)) sleep_ms(link, 1);
    if (st.stop) {
      speech_command(link, SpeechCommand::Flush);
      return;
    }
    // The byte is not stored yet, so it must not count while speech_pump takes others out; it is
    // counted again after the loop.
    --q.count;
    while (q.count > kSpeechQueueLow) {
      // Makes the next pump ignore a hold from the poll. Otherwise a held output would keep this
      // loop from ever making room. A stop still takes effect.
      q.skip_poll = true;
      speech_pump(link);
      // A stop while the full queue is drained drops the byte as well.
      if (st.stop) {
        speech_command(link, SpeechCommand::Flush);
        return;
      }
      if (device_of(link) == 0) return;
    }
    ++q.count;
  }
  q.bytes[q.write] = byte;
  q.write = (q.write + 1) % kSpeechQueueSize;
  // After a stop the byte just stored is cleared along with the rest, so the remainder of a
  // stopped text does not pile up.
  if (st.stop) speech_command(link, SpeechCommand::Flush);
  speech_pump(link);
}

// Returns the full length even when a stop dropped some of the bytes.
size_t speech_put_string(SpeechLink& link, std::string_view bytes) {
  for (char c : bytes) speech_put_byte(link, static_cast<uint8_t>(c));
  return bytes.size();
}

void speech_pump(SpeechLink& link) {
  // The poll comes first, so a stop empties the queue before a byte can leave it. A hold (1) keeps
  // the bytes queued. A byte leaves the queue before the driver gets it, so one the driver drops
  // is not sent again.
  if (device_of(link) == 0) return;
  SpeechQueue& q = link.state.queue;
  int r = poll(link);
  if (r == -1) speech_command(link, SpeechCommand::Flush);
  if (q.skip_poll) {
    q.skip_poll = false;
    r = 0;
  }
  if (q.count > 0 && r != 1 && !speech_busy(link)) {
    const uint8_t byte = q.bytes[q.read];
    q.read = (q.read + 1) % kSpeechQueueSize;
    --q.count;
    device_put(link, byte);
  }
}

void speech_drain(SpeechLink& link) {
  while (link.state.queue.count > 0 && device_of(link) != 0) {
    speech_pump(link);
    if (link.state.stop) {
      speech_command(link, SpeechCommand::Flush);
      return;
    }
  }
}

// ---- the drivers ----

void printer_port_put(SpeechLink& link, uint8_t byte) {
  // Waits for the port, polling for a stop each millisecond. A paced port gets 1 ms before each
  // byte and 61 ms after an STX.
  if (link.port == nullptr) return;
  const bool slow = link.port->paced();
  while (link.port->busy()) {
    if (poll(link) == -1) return;  // the byte is dropped
    sleep_ms(link, 1);
  }
  if (slow) sleep_ms(link, 1);
  link.port->select_device(device_of(link));
  link.port->write(byte);
  if (slow && byte == kStxByte) sleep_ms(link, 61);
}

void board_put(SpeechLink& link, uint8_t byte) {
  if (link.port == nullptr) return;
  // Presence is asked again on each turn, so a board that disappears while busy ends the wait.
  for (;;) {
    if (!link.port->present()) return;  // the board is gone: the byte is dropped
    if (!link.port->busy()) break;
    if (poll(link) == -1) return;
    sleep_ms(link, 1);
  }
  if (link.port->paced()) sleep_ms(link, byte == kStxByte ? 61 : 1);
  link.port->select_device(device_of(link));
  link.port->write(byte);
}

// Polls even when the port is free. A stop counts as not busy, so loops waiting on this end at
// once. Device 6 is not asked here; board_put does the waiting for it.
bool speech_busy(SpeechLink& link) {
  bool busy = false;
  if (link.port != nullptr && device_of(link) != 6) busy = link.port->busy();
  poll(link);
  return busy && !link.state.stop;
}

// ---- commands ----

void speech_command(SpeechLink& link, SpeechCommand command) {
  const int device = device_of(link);
  if (device == 0) return;
  SpeechState& st = link.state;
  const SpeechDeviceForm& f = form_of(link);
  switch (command) {
    case SpeechCommand::BeginUtterance:
      if (device == 2) {
        device2_mode(link, KanjiState::one_byte);
      } else {
        put(link, f.begin);
        // Depends on the mode already recorded, so TextMode has to be sent before BeginUtterance.
        if (device == 1 && st.vss_mode == VssMode::text) put(link, "[1]");
      }
      break;
    case SpeechCommand::EndUtterance:
      // The end bytes are one-byte codes, so the device must leave two-byte mode before them.
      if (device == 2) device2_mode(link, KanjiState::one_byte);
      put(link, f.end);
      if (device == 2 && st.device2_cr) put(link, "\r");
      break;
    case SpeechCommand::TextMode:
    case SpeechCommand::LiteralMode: {
      // Only device 1 has mode commands; for the others speak_text spells out the marks itself
      // when literal_marks is set.
      if (device != 1) break;
      const bool text = command == SpeechCommand::TextMode;
      const VssMode want = text ? VssMode::text : VssMode::literal;
      if (st.vss_mode != want) {
        put(link, text ? "@T\r\n" : "@R\r\n");
        record(link, st.vss_mode, want);
      }
      break;
    }
    // On device 1, speed '3' goes out as "@S3" and a line end.
    case SpeechCommand::SetSpeed: {
      if (device == 2) device2_mode(link, KanjiState::one_byte);
      put(link, f.speed_lead);
      speech_put_byte(link, speed_byte(link));
      put(link, f.speed_tail);
      if (f.speed_drains) speech_drain(link);
      break;
    }
    case SpeechCommand::Pause:
      put(link, f.pause_lead);
      if (link.settings.breath_pause) {
        if (device == 2) {
          device2_jis(link, 0x8141);  // 、
        } else {
          put(link, f.pause);
        }
      }
      break;
    case SpeechCommand::AlternateVoice:
    case SpeechCommand::MainVoice: {
      const bool main = command == SpeechCommand::MainVoice;
      const std::string_view bytes = main ? f.main_voice : f.alternate_voice;
      const VoiceState want = main ? VoiceState::main : VoiceState::alternate;
      // Sends nothing for a device without voices or when the voice is already set.
      if (bytes.empty() || st.voice == want) break;
      put(link, bytes);
      record(link, st.voice, want);
      break;
    }
    case SpeechCommand::ResetDevice:
      // Old speech is dropped first, so that the reset does not wait behind it. The state is
      // forgotten last, which makes the next voice and mode commands send their bytes again.
      speech_queue_clear(st);
      if (link.port != nullptr) link.port->flush();
      put(link, f.reset);
      if (f.reset_drains) speech_drain(link);
      forget_device_state(st, device == 2);
      break;
    case SpeechCommand::Flush:
      // Puts no bytes in the queue, so speech_put_byte and speech_pump can call it without
      // starting over.
      speech_queue_clear(st);
      if (link.port != nullptr) link.port->flush();
      forget_device_state(st, device == 2);
      break;
  }
}

int speak_char(SpeechLink& link, uint8_t ch) {
  const int device = device_of(link);
  if (device == 0) return 0;
  // Letters are folded to upper case, which brings them below 0x60 and so within reach of the
  // named form. Half-width kana lie above it and go out as they are.
  if (ch >= 'a' && ch <= 'z') ch = static_cast<uint8_t>(ch - 'a' + 'A');
  const SpeechDeviceForm& f = form_of(link);
  std::string_view bytes;
  switch (ch) {
    case '\'':
      bytes = f.apostrophe;
      break;
    case '*':
      bytes = f.asterisk;
      break;
    case '?':
      bytes = f.question;
      break;
    case '~':
      bytes = f.tilde;
      break;
    case ' ':
      bytes = f.blank;
      break;
    default:
      if (ch < 0x60 && f.other_ascii == AsciiForm::name) {
        bytes = character_name(ch);
      } else {
        speech_put_byte(link, ch);
        return 1;
      }
  }
  speech_put_string(link, bytes);
  return static_cast<int>(bytes.size());
}

void speak_text(SpeechLink& link, std::string_view formatted, bool breath) {
  const int device = device_of(link);
  if (device == 0) return;
  SpeechState& st = link.state;
  // The setting is borrowed for Pause and put back at the end; a stop only leaves the loop, so it
  // is restored then too.
  const int saved_breath = link.settings.breath_pause;
  link.settings.breath_pause = breath ? 1 : 0;
  // The text is as long as what was formatted; it is never formatted again.
  std::string text(formatted.substr(0, formatted.find('\0')));

  speech_command(link, SpeechCommand::BeginUtterance);
  if (device == 1) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
      if (static_cast<uint8_t>(text[i + 1]) != kDakuten) continue;
      if (static_cast<uint8_t>(text[i]) == 0xC2) text[i] = static_cast<char>(0xBD);  // ﾂﾞ → ｽﾞ
      if (static_cast<uint8_t>(text[i]) == 0xC1) text[i] = static_cast<char>(0xBC);  // ﾁﾞ → ｼﾞ
    }
  }
  int count = 0;
  for (size_t i = 0; i < text.size() && !st.stop; ++i) {
    uint8_t ch = static_cast<uint8_t>(text[i]);
    const bool at_end = i + 1 >= text.size();
    const uint8_t next = at_end ? 0 : static_cast<uint8_t>(text[i + 1]);
    // Of a run of blanks only the last is spoken, and blanks at the end are dropped, since the
    // closing Pause follows anyway.
    if (ch == ' ' && (at_end || next == ' ')) continue;
    if (ch == ' ') {
      speech_command(link, SpeechCommand::Pause);
      count += 4;
    }
    if (device == 2) {
      // Keeps the count at 0, so text for device 2 is not cut into several utterances.
      count = 0;
      // These marks and the blank are silent on device 2 unless literal marks are asked for; then
      // their names are spoken.
      if (ch == '\'' || ch == '*' || ch == '?' || ch == ' ') {
        if (st.literal_marks) {
          device2_mode(link, KanjiState::one_byte);
          speech_put_string(link, character_name(ch));
        }
      } else {
        if (ch == '~') ch = 0xA4;
        if (is_sjis_lead(ch) && !is_halfwidth_kana(ch)) {
          // A lead byte at the end of the text has no trail byte: it stands alone and is
          // dropped, never read together with what lies past the text.
          if (!at_end && is_sjis_trail(next)) {
            device2_jis(link, static_cast<uint16_t>(ch << 8 | next));
            ++i;
          }
        } else {
          bool folded = false;
          if (const auto code = device2_sjis(ch, next, &folded)) device2_jis(link, *code);
          // The next byte was merged into this code, so it must not be spoken again.
          if (folded) ++i;
        }
      }
    } else if (st.literal_marks && is_mark(ch)) {
      // Device 1 gets the bare mark, because its literal mode is set by a command of its own.
      if (device == 1) {
        speech_put_byte(link, ch);
        count += 1;
      } else {
        const std::string_view name = character_name(ch);
        speech_put_string(link, name);
        count += static_cast<int>(name.size());
      }
    } else {
      count += speak_char(link, ch);
    }
    const bool more = i + 1 < text.size();
    // On device 1, 36 letters and a blank count 36 + 4 + 1 = 41 and are cut there; 35 letters give
    // 40 and go on. Without blanks the cut comes after 51. Nothing is cut after the last
    // character, which would open an empty utterance.
    if (more && ((count > 40 && ch == ' ') || count > 50)) {
      count = 0;
      speech_command(link, SpeechCommand::EndUtterance);
      speech_command(link, SpeechCommand::BeginUtterance);
    }
  }
  speech_command(link, SpeechCommand::Pause);
  speech_command(link, SpeechCommand::EndUtterance);
  link.settings.breath_pause = saved_breath;
}

std::string prefixed_kana(int device, uint8_t previous, uint8_t kana) {
  // Prefix 0x22 adds the voicing mark and ',' the semi-voicing mark: 0x22 with ｶ gives ｶﾞ. Other
  // prefixes are looked up as pairs, and a kana with no pair is returned alone.
  if (previous == 0x22 || previous == ',') {
    if (previous == 0x22 && device == 1) {
      if (kana == 0xC2) kana = 0xBD;  // ﾂ → ｽ
      if (kana == 0xC1) kana = 0xBC;  // ﾁ → ｼ
    }
    const char mark = static_cast<char>(previous == 0x22 ? kDakuten : kHandakuten);
    return {static_cast<char>(kana), mark};
  }
  for (const PrefixPair& p : kPrefixPairs) {
    if (p.prefix == previous && static_cast<uint8_t>(p.kana.bytes[0]) == kana) {
      return std::string(p.spoken.view());
    }
  }
  return std::string(1, static_cast<char>(kana));
}

void speak_prefixed(SpeechLink& link, uint8_t previous, uint8_t kana) {
  // The mode goes first because BeginUtterance on device 1 sends different bytes in text mode.
  speech_command(link, SpeechCommand::TextMode);
  speech_command(link, SpeechCommand::BeginUtterance);
  for (char c : prefixed_kana(device_of(link), previous, kana)) {
    speak_char(link, static_cast<uint8_t>(c));
  }
  speech_command(link, SpeechCommand::EndUtterance);
}

}  // namespace tevo
