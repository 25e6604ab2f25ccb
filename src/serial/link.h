#pragma once
#include <cstdint>
#include <string_view>

#include "serial/link_driver.h"

namespace tevo {

struct Editor;

// The braille notetaker / display link as the editor uses it, over the driver's view of the
// editor (serial_link(ed), editor/editor.h). Without the link (notetaker_link off, or the port
// not used) these do nothing. link_poll (serial/link_driver.h) takes in what the device sent.

// The plain-kana form of a message, translated to braille and shown on the display.
void link_message(SerialLink& link, std::string_view plain);
// The next key from the notetaker or display as an editor key code; 0 when none is waiting
// (or the code was one the link acts on itself).
uint16_t link_read_key(SerialLink& link);
// The same key as a prompt reads it (RETURN, ESC, the arrows, a letter answer); 0 for none.
uint8_t link_read_prompt_key(SerialLink& link);
// Empties the link's receive buffer.
void link_flush_receive(SerialLink& link);

// The current line on the display, with the position text when asked for. `always`: even
// while a message is on the display (otherwise the message stays until the next key).
void link_show_current_line(Editor& ed, bool always = false);
// The current line on the display whether or not the link is on (the pin display).
void pin_show_line(Editor& ed);
// Shows the first (29) or second (28) half of the line kept on the 20-cell display, or pans a
// display reached through BRLTTY back or forward.
void pin_scroll(Editor& ed, int selector);

// The port layer. serial_open sets the port up at the speed code (0 ready, or the port is not
// used); serial_error_prompt is the serial error message: with `question` the user may answer
// anything but Y or RETURN to try again (1); otherwise, or on Y/RETURN, the port is given up
// (not used, link off) and the answer is 0.
int serial_open(Editor& ed);
int serial_error_prompt(Editor& ed, bool question);

// The display's start-up and close-down sequences (model detection first).
void link_start(Editor& ed);
void link_stop(Editor& ed);

}  // namespace tevo
