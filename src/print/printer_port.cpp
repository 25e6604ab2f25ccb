/*
 * Collects printer bytes in memory in the order sent, zeros included.
 */
#include "print/printer_port.h"

#include "editor/editor.h"

namespace tevo {

void printer_port_put(Editor& ed, uint8_t byte) {
  ed.printer.captured.push_back(static_cast<char>(byte));
}

}  // namespace tevo
