#pragma once
#include <cstdint>
#include <string>

namespace tevo {

// Where the printer port's bytes go on this system (a setting in the program's directory).
enum class PrinterPortKind : uint8_t {
  capture,  // kept in `captured` (tests, and whoever takes them from there)
  cups,     // a raw job on a CUPS queue
  device,   // a device file (/dev/usb/lp0, a parallel port)
  file,     // a plain file (print to file)
};

enum class PortError : uint8_t {
  none,
  no_queue,       // the queue named does not exist, or there is no default destination
  rejected,       // the spooler refused the job or its data
  no_permission,  // the device or file may not be written
  not_found,      // the device does not exist
  disk_full,      // the file's disk is full
  busy,           // the device does not take bytes now (off line, out of paper)
  failed,         // any other write error
};

// The port, shared by the speech devices that sit on it, the printer glyph download and
// printing.
struct PrinterPortState {
  // Per-byte delays for the slow devices on the port; the glyph download switches them off.
  bool slow_printer_port = true;
  std::string captured;

  PrinterPortKind kind = PrinterPortKind::capture;
  std::string target;  // the queue (empty: the default destination), device or file path
  bool open = false;
  // Bytes the device has not taken yet. A byte is never dropped: when the device is busy it
  // waits here until the device takes it or the job is cancelled.
  std::string pending;
  PortError error = PortError::none;
  int fd = -1;
  void* cups_http = nullptr;  // http_t*
  int cups_job = 0;
  std::string cups_destination;  // the queue the job went to
};

// Sends one byte to the printer port.
void printer_port_put(PrinterPortState& port, uint8_t byte);
// Waits, as the slow devices need between commands.
void printer_port_pause(PrinterPortState& port, int milliseconds);

// Opens the port for one job named `title`; the error says why not.
PortError printer_port_open(PrinterPortState& port, const std::string& title);
// Hands the pending bytes to the device without blocking: busy when it takes them not all.
PortError printer_port_flush(PrinterPortState& port);
// Ends the job: every pending byte is written (waiting for a busy device up to
// `wait_ms`), the spooler's job is closed; with `cancel` the job is dropped instead.
PortError printer_port_close(PrinterPortState& port, bool cancel, int wait_ms = 30000);

// Reads the port setting from the file PRINTER.SET in the program's directory: one line
// "cups [QUEUE]", "device PATH" or "file PATH". No file: CUPS, its default destination.
void read_printer_port_setting(PrinterPortState& port, const std::string& program_dir);

}  // namespace tevo
