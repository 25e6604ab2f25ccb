#pragma once
#include <cstdint>
#include <string_view>

namespace tevo {

struct Editor;

// The braille notetaker / display link. Without the link (notetaker_link off) these do nothing.
void link_message(Editor& ed, std::string_view plain);
void link_poll(Editor& ed);
// The next key from the notetaker or display as an editor key code; 0 when none is waiting
// (or the code was one the link acts on itself).
uint16_t link_read_key(Editor& ed);
// Empties the link's receive buffer.
void link_flush_receive(Editor& ed);

}  // namespace tevo
