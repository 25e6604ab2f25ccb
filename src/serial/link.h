#pragma once
#include <cstdint>
#include <string_view>

namespace tevo {

struct Settings;

// The state of the braille notetaker / display link (nothing is kept yet: no link is driven).
struct LinkState {};

// What the link driver works with: its state and the settings it reads (notetaker_link,
// serial_speed_code). The editor makes one with serial_link(ed) (editor/editor.h).
struct SerialLink {
  LinkState& state;
  const Settings& settings;
};

// Without the link (notetaker_link off) these do nothing.
void link_message(SerialLink& link, std::string_view plain);
void link_poll(SerialLink& link);
// The next key from the notetaker or display as an editor key code; 0 when none is waiting
// (or the code was one the link acts on itself).
uint16_t link_read_key(SerialLink& link);
// Empties the link's receive buffer.
void link_flush_receive(SerialLink& link);

}  // namespace tevo
