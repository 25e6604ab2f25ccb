#pragma once
#include <string_view>

namespace tevo {

struct Editor;

// The speech device. Until a synthesizer is chosen (speech_device 0) these do nothing.
void speak_message(Editor& ed, std::string_view spoken);
// Called by every loop that waits for a key: sends queued speech on to the device.
void speech_pump(Editor& ed);

}  // namespace tevo
