#include "print/printer_port.h"

namespace tevo {

void printer_port_put(PrinterPortState& port, uint8_t byte) {
  port.captured.push_back(static_cast<char>(byte));
}

}  // namespace tevo
