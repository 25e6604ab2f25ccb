#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "serial/serial_port.h"

namespace tevo::test {

// A serial port whose far end is a script: bytes the device sends are queued with `reply`
// (or from `on_put`, which sees every byte the link sends), bytes the link sends are kept in
// `sent`. `fail_puts` makes the next sends fail; `gone` makes the port vanish.
class ScriptedPort : public SerialPort {
 public:
  int open(int baud_rate, int write_timeout) override {
    baud = baud_rate;
    timeout_ms = write_timeout;
    return open_result;
  }
  int put(uint8_t byte) override {
    if (fail_puts > 0) {
      --fail_puts;
      return 4;
    }
    sent.push_back(static_cast<char>(byte));
    if (on_put) on_put(byte);
    return 0;
  }
  int rx_count() override {
    if (on_rx) on_rx();
    return gone ? -1 : static_cast<int>(incoming.size());
  }
  uint8_t get() override {
    const uint8_t b = incoming.front();
    incoming.pop_front();
    return b;
  }

  void reply(std::string_view bytes) {
    for (const char c : bytes) incoming.push_back(static_cast<uint8_t>(c));
  }

  int open_result = 0;
  int baud = 0;
  int timeout_ms = 0;
  int fail_puts = 0;
  bool gone = false;
  std::string sent;
  std::deque<uint8_t> incoming;
  std::function<void(uint8_t)> on_put;
  std::function<void()> on_rx;  // before each look at what the device sent
};

// Bytes written as a C string with escapes, for comparing sent streams.
inline std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (const int v : values) s.push_back(static_cast<char>(v));
  return s;
}

}  // namespace tevo::test
