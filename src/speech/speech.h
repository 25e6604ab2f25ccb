#pragma once
#include <cstddef>
#include <cstdint>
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
// Tells the speech layer that a key was read (a new key interrupts reading where it should).
void speech_key_pressed(Editor& ed);
// Tells the speech that is being read out to stop (the stop flag of reading aloud).
void speech_request_stop(Editor& ed);

// Bytes waiting in the speech queue.
size_t speech_queued_bytes(const Editor& ed);
// Speaks one braille cell after the cell before it (0 when there is none). While the typing
// flag is on, special cells give the mark tone instead of speech.
void echo_cell(Editor& ed, uint8_t previous, uint8_t cell);
void speech_set_typing(Editor& ed, bool on);
// Forgets a read request that a key has overtaken.
void speech_clear_pending_read(Editor& ed);

// Speaks the cursor position: mode 0 line and column, 1 page, line and column, 2 the page.
void speak_position(Editor& ed, int mode);

}  // namespace tevo
