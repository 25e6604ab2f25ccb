#pragma once
#include <string>

namespace tevo {

struct Editor;

namespace platform {
class Keyboard;
}

// The three forms (CP932) of the start-up message that says where the key matrix comes from;
// all empty for a source the user never meets (a test script).
struct InputSourceMessage {
  std::string spoken, plain, display;
};
InputSourceMessage input_source_message(const platform::Keyboard& keyboard);

// At start-up, once the keyboard layout is applied: sets the terminal's key reporting for the
// input mode, then speaks and sends the key source. Its display form is shown by
// show_input_source once the editing screen is drawn, which would otherwise wipe it.
void announce_input_source(Editor& ed);
// Puts the display form on the message line and keeps it there until the first key.
void show_input_source(Editor& ed);

}  // namespace tevo
