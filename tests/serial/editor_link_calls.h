#pragma once
#include <cstdint>
#include <string_view>

#include "editor/editor.h"
#include "serial/link.h"

namespace tevo::test {

// The link calls as the editor's key readers and message route make them.
inline void poll_link(Editor& ed) {
  SerialLink link = serial_link(ed);
  link_poll(link);
}
inline uint16_t read_link_key(Editor& ed) {
  SerialLink link = serial_link(ed);
  return link_read_key(link);
}
inline uint8_t read_link_prompt_key(Editor& ed) {
  SerialLink link = serial_link(ed);
  return link_read_prompt_key(link);
}
inline void send_link_message(Editor& ed, std::string_view plain) {
  SerialLink link = serial_link(ed);
  link_message(link, plain);
}

}  // namespace tevo::test
