#include "commands/handlers.h"
#include "editor/editor.h"
#include "speech/speech.h"
#include "ui/messages.h"

namespace tevo {

void SpeechToggle(Editor& ed) {
  // These beeps sound whatever beep_on_messages says: they are the only answer.
  if (speech_toggle(ed)) {
    beep_once(ed);
  } else {
    beep_twice(ed);
  }
}

}  // namespace tevo
