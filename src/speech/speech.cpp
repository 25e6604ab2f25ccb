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

}  // namespace tevo
