#include "speech/speech.h"

#include "editor/editor.h"

namespace tevo {

// No synthesizer is driven yet: with no device there is nothing to speak or to pump.
void speak_message(Editor& ed, std::string_view spoken) {
  (void)ed;
  (void)spoken;
}

void speech_pump(Editor& ed) { (void)ed; }

bool speech_queue_idle(Editor& ed) {
  (void)ed;
  return false;
}

void speech_flush(Editor& ed) {
  (void)ed;
}

void speech_request_stop(Editor& ed) {
  (void)ed;
}

size_t speech_queued_bytes(const Editor& ed) {
  (void)ed;
  return 0;
}

void echo_cell(Editor& ed, uint8_t previous, uint8_t cell) {
  (void)ed;
  (void)previous;
  (void)cell;
}

void speech_set_typing(Editor& ed, bool on) {
  (void)ed;
  (void)on;
}

void speech_clear_pending_read(Editor& ed) {
  (void)ed;
}

void speech_key_pressed(Editor& ed) { (void)ed; }

void speak_position(Editor& ed, int mode) {
  (void)ed;
  (void)mode;
}

}  // namespace tevo
