#include "serial/link.h"

namespace tevo {

// The notetaker link is not driven yet: without a link the plain form goes nowhere.
void link_message(SerialLink& link, std::string_view plain) {
  (void)link;
  (void)plain;
}

void link_poll(SerialLink& link) {
  (void)link;
}

uint16_t link_read_key(SerialLink& link) {
  (void)link;
  return 0;
}

void link_flush_receive(SerialLink& link) {
  (void)link;
}

}  // namespace tevo
