#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "serial/braille_display.h"
#include "serial/serial_port.h"

namespace tevo {

// The models on the link, as `notetaker_kind` holds them.
enum class NotetakerKind : uint8_t {
  detect = 0,              // ask the device at the next link start
  none = 1,                // asked, nothing answered
  b20a = 2,                // 20 cells
  b40a = 3,                // 40 cells
  b46c = 4,                // 40 cells and 6 status cells, framed packets
  power_braille = 5,       // framed packets, 16-bit keys and routing packets
  power_braille_long = 6,  // the same, with the longer routing packet
};

// Bytes the device sent, for the key readers: 255 places. A byte that finds the ring full is
// dropped and counted; unread bytes are never overwritten.
struct LinkRing {
  static constexpr int kSize = 255;
  std::array<uint8_t, kSize> bytes{};
  int read = 0;
  int write = 0;
  int count = 0;
  uint32_t dropped = 0;

  bool push(uint8_t b) {
    if (count == kSize) {
      ++dropped;
      return false;
    }
    bytes[static_cast<size_t>(write)] = b;
    write = (write + 1) % kSize;
    ++count;
    return true;
  }
  bool pop(uint8_t& b) {
    if (count == 0) return false;
    b = bytes[static_cast<size_t>(read)];
    read = (read + 1) % kSize;
    --count;
    return true;
  }
  void clear() { read = write = count = 0; }
};

// Which path the braille display takes, a setting of TEVO.LNK.
enum class DisplayPath : uint8_t {
  automatic,  // the notetaker on the port when one answers, else BRLTTY when one runs
  notetaker,  // the serial port only
  brltty,     // BRLTTY only
  off,        // neither
};

// The link's settings, from TEVO.LNK (serial/link_settings.h).
struct LinkSettings {
  std::string port_path;  // the serial device ("" none: the port is not used)
  DisplayPath path = DisplayPath::automatic;
  std::string brltty_host;  // "" BrlAPI's default
  std::string brltty_auth;  // "" BrlAPI's default
};

// The link's own state.
struct LinkState {
  std::shared_ptr<SerialPort> port;  // null: no device is set up for the port
  LinkSettings config;

  bool mark_cursor_cell = true;   // the cell under the cursor is sent marked
  int display_position_mode = 0;  // 0 nothing, 1 line and column, 2 page, after the line
  int status_cells_side = 28;     // 46C: 28 status cells right of the line, 29 left of it
  int byte_count = 0;             // bytes since the last ESC ESC '@' (20A/40A)
  bool output_aborted = false;    // the user stopped an output
  bool held = false;              // the device sent XOFF and no XON since
  bool cursor_routed = false;     // the last packet moved the cursor
  int routed_column = 0;          // where it moved it
  LinkRing ring;
  std::deque<uint16_t> packet_keys;  // keys from the framed models, as the device coded them

  // The 20A shows 20 cells of a line: the line last shown and its cursor are kept for the
  // scroll commands.
  std::string kept_line;
  int kept_cursor = 1;
  int half_selector = 0;  // 0 the half with the cursor, 29 the first half, 28 the second
  int display_offset = 0;

  long last_pin_line = 0;        // the line PinNextLine/PinPreviousLine sent last (0 none)
  bool message_showing = false;  // a message is on the display until the next key
  bool in_error_prompt = false;  // the serial error prompt is up
  std::string progress_line;     // the page transfer's progress line, drawn again after a question

  // Keys and typed cells from a display reached through BRLTTY, already as editor keys.
  struct DisplayInput {
    uint16_t editor_key = 0;  // an editor key code, or a cell (kLinkCellKey | cell)
    uint8_t prompt_key = 0;   // the same at a prompt
  };
  std::deque<DisplayInput> display_input;

  std::unique_ptr<BrailleDisplay> brltty;  // the display reached through BRLTTY, when used
  std::string message_cells;               // the message on it, which its pan keys move through
  int message_offset = 0;                  // the message's first cell shown
  bool display_lost = false;  // BRLTTY went away and the display was dropped; not yet told
};

}  // namespace tevo
