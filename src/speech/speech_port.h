#pragma once
#include <cstdint>

namespace tevo {

// What stands behind a speech device's port: a device file, a software synthesizer that reads
// the device's byte stream, or (in tests) a byte capture. The drivers reach it only here.
class SpeechPort {
 public:
  virtual ~SpeechPort() = default;
  // Whether anything answers on the port (an add-in board whose register reads FFh does not).
  virtual bool present() = 0;
  // Whether the device cannot take a byte now.
  virtual bool busy() = 0;
  // Which device's stream follows (a software synthesizer reads each device's form).
  virtual void select_device(int device) { (void)device; }
  // Takes one byte; called only when the device is not busy.
  virtual void write(uint8_t byte) = 0;
  // The Flush command sends nothing to a device; a software synthesizer is told here to stop
  // what it holds.
  virtual void flush() {}
  // True once when the engine behind the port has stopped working, so that it is reported once.
  virtual bool take_failure() { return false; }
  // Bytes go straight to the device (reading aloud, printing) rather than through the queue:
  // a software synthesizer then follows the pace of its voice.
  virtual void set_direct(bool direct) { (void)direct; }
  // Waits until what was written has reached the engine behind the port (not its voice).
  virtual void settle() {}
  // Whether the port is real hardware that needs the printer port's per-byte delays.
  virtual bool paced() const { return false; }
};

}  // namespace tevo
