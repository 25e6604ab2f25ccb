#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/key_map.h"
#include "platform/key_matrix.h"
#include "platform/pc_keys.h"

namespace tevo::platform {

// The PC key of a Linux input key code (KEY_A ...); PcKey::none for codes with no such key.
PcKey linux_key(int code);

// The PC-9801 matrix groups for the Linux key state `key_bits` (bit c of the bytes = key code c
// down, as EVIOCGKEY gives it), through the key map. Lock keys and the NFER latch are left out:
// they act on their press, not while held.
void matrix_of_linux_keys(const uint8_t* key_bits, size_t size, const KeyMap& map,
                          uint8_t groups[16]);

// An exact key matrix read from a Linux input device (/dev/input/event*), for users who opt in
// and may read the device. The device is only read, never grabbed: the keys still reach the
// terminal, which delivers them to the BIOS buffer as always.
class EvdevMatrix {
 public:
  // Opens `path`; nullptr with `error` set when it cannot be read or is no keyboard.
  static std::unique_ptr<EvdevMatrix> open(const std::string& path, const KeyMap& map,
                                           std::string& error);
  ~EvdevMatrix();
  EvdevMatrix(const EvdevMatrix&) = delete;
  EvdevMatrix& operator=(const EvdevMatrix&) = delete;

  int fd() const { return fd_; }
  // Brings `matrix` up to date: the keys down now, those pressed since the last call (even if
  // already released), and the lock and latch presses among them.
  void update(KeyMatrix& matrix, uint64_t now_ms);

 private:
  EvdevMatrix(int fd, const KeyMap& map) : fd_(fd), map_(map) {}
  int fd_;
  const KeyMap& map_;
};

}  // namespace tevo::platform
