#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "serial/link_state.h"

namespace tevo {

namespace platform {
class Clock;
}
struct Settings;

// What the link needs from around it: the keyboard, the speech queue and the questions that
// the user answers. Empty hooks do nothing (no key waiting, nothing stopped, no retry).
struct LinkHooks {
  std::function<bool()> key_waiting;   // a key waits on the keyboard
  std::function<bool()> stop_key;      // ESC or the break flag (taken from the keyboard)
  std::function<bool()> ask_stop;      // the stop question: true to abandon the output
  std::function<bool()> retry_send;    // the send-error question: true to try the byte again
  std::function<void()> port_lost;     // the port went away: the error prompt without question
  std::function<void()> pump;          // one step of the speech queue
  std::function<void(int)> routed;     // a routing key moved the cursor to this column
  std::function<void()> show_again;    // show the line at the cursor again
  std::function<void()> display_lost;  // BRLTTY went away: say so (the display is dropped)
};

// The link driver: its state, the settings it reads and sets (serial_speed_code,
// notetaker_link, notetaker_kind, pin_display_link, notetaker_upper, cells_per_line), its port,
// a clock for the device's pacing, and the editor's cursor column, which routing keys move
// (read back routed_column when cursor_routed is set).
struct SerialLink {
  LinkState& state;
  Settings& settings;
  platform::Clock* clock;
  LinkHooks hooks;
  int cursor_column = 1;
  // Before a byte is sent the poll waits while the device holds the output (XOFF); the key
  // readers only take what arrived.
  bool waits_for_xon = true;
};

NotetakerKind link_kind(const Settings& s);
bool port_used(const SerialLink& link);

// The port layer. serial_put returns 0 when the byte went out (or the port is not used).
int serial_put(SerialLink& link, uint8_t byte);
int serial_rx_count(SerialLink& link);
uint8_t serial_get(SerialLink& link);

// Called before each byte is sent and by the key readers: collects the device's bytes (keys
// into the ring or packet_keys, XON/XOFF, routing keys, told through hooks.routed). 1 to go
// on, 0 to give up (the port is not used or gone, or the user stopped the output).
int link_poll(SerialLink& link);

// A byte string in the framing of the model; 1, or 0 when the output was stopped.
int link_send(SerialLink& link, std::string_view bytes);
void send_cursor_cell(SerialLink& link, uint8_t cell);
// A prepared display line; 1 when sent or skipped (a key waits), 0 when the port failed.
int send_display_line(SerialLink& link, std::string_view cells);

// Where the cursor stands, for the position text after the line.
struct LinePosition {
  int line_in_page = 1;
  int column = 1;
  int page = 1;
};
// The cells the display shows for a line: the line, and the position text when asked for.
std::string display_cells(const SerialLink& link, std::string_view line, const LinePosition& at);
int show_line(SerialLink& link, std::string_view line, const LinePosition& at);

void link_detect(SerialLink& link);
void link_start(SerialLink& link);
void link_stop(SerialLink& link);

}  // namespace tevo
