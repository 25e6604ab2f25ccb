#pragma once
#include <cstdint>

namespace tevo {

// The serial port the notetaker or display hangs on: a termios device on Linux, a scripted
// peer in tests. The link reaches the wire only here.
class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // Sets the port up: raw bytes, 8 data bits, no parity, 1 stop bit, no flow control of its
  // own (the link honours XON/XOFF itself), at `baud`. A send waits at most
  // `write_timeout_ms` for the device to take a byte. 0: ready; any other value: the port
  // cannot be used (missing, busy, refused).
  virtual int open(int baud, int write_timeout_ms) = 0;
  // Sends one byte; 0 when it went out.
  virtual int put(uint8_t byte) = 0;
  // The number of received bytes waiting; -1 once the port is gone (a USB adapter unplugged).
  virtual int rx_count() = 0;
  // The next received byte; call only when rx_count() was above 0.
  virtual uint8_t get() = 0;
};

}  // namespace tevo
