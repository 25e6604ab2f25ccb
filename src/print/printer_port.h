#pragma once
#include <cstdint>
#include <string>

namespace tevo {

// The printer port, shared by the speech devices that sit on it, the printer glyph download
// and printing. Until the port of the platform layer is wired in, the bytes are kept in
// `captured` (a file sink: whoever needs them, a test or a print-to-file, takes them from
// there).
struct PrinterPortState {
  // Per-byte delays for the slow devices on the port; the glyph download switches them off.
  bool slow_printer_port = true;
  std::string captured;
};

// Sends one byte to the printer port.
void printer_port_put(PrinterPortState& port, uint8_t byte);

}  // namespace tevo
