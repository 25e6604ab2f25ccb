#include "serial/link.h"

#include "editor/editor.h"

namespace tevo {

// The notetaker link is not driven yet: without a link the plain form goes nowhere.
void link_message(Editor& ed, std::string_view plain) {
  (void)ed;
  (void)plain;
}

void link_poll(Editor& ed) { (void)ed; }

uint16_t link_read_key(Editor& ed) {
  (void)ed;
  return 0;
}

void link_flush_receive(Editor& ed) {
  (void)ed;
}

}  // namespace tevo
