#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "speech/speech_device_forms.h"

namespace tevo {

struct Editor;
struct SpeechLink;

// The speech device as the rest of the editor sees it. With speech_device 0 all of these
// return at once and send nothing. Texts are spoken forms, already formatted: they are never
// used as a format.

// A message in the main voice and text mode.
void speak_message(Editor& ed, std::string_view spoken);
// The same in literal mode: the marks ' * ? ~ are spoken as characters (file names, lists).
void speak_literal(Editor& ed, std::string_view text);
// The same in the alternate voice (dot numbers, cell names, positions).
void speak_document(Editor& ed, std::string_view spoken);
// One command in the current device's form.
void speech_command(Editor& ed, SpeechCommand command);
// A text as utterances in the voice and mode already set, with breath pauses as `breath` says.
void speak_text(Editor& ed, std::string_view spoken, bool breath);

// Called by every loop that waits for a key: moves at most one queued byte to the device.
void speech_pump(Editor& ed);
// Sends the queue out, unless the user stops it.
void speech_drain(Editor& ed);
// Whether the key check between speech bytes can be skipped: output is buffered and nothing
// is queued.
bool speech_queue_idle(Editor& ed);
// Sends the device's Flush command: it stops what it is saying.
void speech_flush(Editor& ed);
// Tells the speech layer that a key was read.
void speech_key_pressed(Editor& ed);
// Tells the speech that is being read out to stop (the stop flag of reading aloud).
void speech_request_stop(Editor& ed);
// The stop-key poll tells the speech layer which key it saw (reading aloud moves on digits).
void speech_note_key(Editor& ed, uint8_t character);
// Whether the user stopped the speech last started.
bool speech_stopped(const Editor& ed);
// Bytes straight to the device (off) or through the queue (on, the usual way).
void speech_set_buffered(Editor& ed, bool on);

// Bytes waiting in the speech queue.
size_t speech_queued_bytes(const Editor& ed);
// Speaks one braille cell after the cell before it (0 when there is none). While the typing
// flag is on, special cells give the mark tone instead of speech.
void echo_cell(Editor& ed, uint8_t previous, uint8_t cell);
void speech_set_typing(Editor& ed, bool on);
// Forgets a read request that a key has overtaken (nothing is ever left pending: each read
// runs to its end or its stop key).
void speech_clear_pending_read(Editor& ed);

// Speaks the cursor position: mode 0 line and column, 1 page, line and column, 2 the page.
void speak_position(Editor& ed, int mode);

// Speech on or off for SpeechToggle and CTRL+. while speech plays: off remembers the device,
// on comes back to it. Returns whether speech is now on; the caller beeps.
bool speech_toggle(Editor& ed);

// For add-in boards (devices 4, 6 and 7): whether the board answers. When it does not, the
// message is shown, speech is switched off and a key is awaited. True for other devices.
bool check_speech_board(Editor& ed);

}  // namespace tevo
