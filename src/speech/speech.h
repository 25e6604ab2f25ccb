#pragma once
#include <string_view>

namespace tevo {

struct Editor;

// The speech device. Until a synthesizer is chosen (speech_device 0) these do nothing.
void speak_message(Editor& ed, std::string_view spoken);
// Called by every loop that waits for a key: sends queued speech on to the device.
void speech_pump(Editor& ed);
// Whether the key check between speech bytes can be skipped: output is buffered and nothing
// is queued.
bool speech_queue_idle(Editor& ed);
// Sends the device's Flush command: it stops what it is saying.
void speech_flush(Editor& ed);
// Tells the speech that is being read out to stop (the stop flag of reading aloud).
void speech_request_stop(Editor& ed);

}  // namespace tevo
