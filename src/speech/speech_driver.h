#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "speech/speech_device_forms.h"
#include "speech/speech_state.h"

namespace tevo {

namespace platform {
class Clock;
}
struct Settings;

// What the device layer works with: its state, the settings it reads (speech_device,
// speech_speed, breath_pause), its port, a clock for the printer port's delays and the stop-key
// poll (0 go on, 1 hold output, -1 stop).
struct SpeechLink {
  SpeechState& state;
  Settings& settings;
  SpeechPort* port;  // null: nothing answers, bytes are dropped
  platform::Clock* clock;
  std::function<int()> poll;
};

// The byte layer.
void speech_put_byte(SpeechLink& link, uint8_t byte);
size_t speech_put_string(SpeechLink& link, std::string_view bytes);
void speech_pump(SpeechLink& link);
void speech_drain(SpeechLink& link);
void speech_queue_clear(SpeechState& state);

// The drivers.
void printer_port_put(SpeechLink& link, uint8_t byte);
void board_put(SpeechLink& link, uint8_t byte);
bool speech_busy(SpeechLink& link);

// One command in the current device's form.
void speech_command(SpeechLink& link, SpeechCommand command);
// One character in the current device's form; the number of bytes it counts for (0 when the
// device drops it).
int speak_char(SpeechLink& link, uint8_t ch);
// Sends a formatted text as utterances, cut at the first blank after 40 bytes or anywhere after
// 50; `breath` is what breath_pause holds meanwhile.
void speak_text(SpeechLink& link, std::string_view text, bool breath);
// A kana after a prefix cell, as one utterance.
void speak_prefixed(SpeechLink& link, uint8_t previous, uint8_t kana);

// The kana or kana pair a prefix cell and a kana are spoken as (the kana alone for no pair).
std::string prefixed_kana(int device, uint8_t previous, uint8_t kana);

}  // namespace tevo
