#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace tevo::platform {

// The buffer that the keyboard BIOS and the DOS console share: keys in the order they came,
// with the console text of an input method among them. BIOS reads see only the keys; a console
// read takes whatever comes first, a key as the bytes it sends (console_bytes). When full, what
// comes is dropped, as the machine's buffer does.
class KeyQueue {
 public:
  static constexpr size_t capacity = 4096;

  // `stamp` tells which key event put the key there (see KeyMatrix::forget_before).
  void push_key(const BiosKey& key, uint64_t stamp = 0);
  void push_console(std::string_view bytes);

  bool has_key() const;
  std::optional<BiosKey> peek_key(uint64_t* stamp = nullptr) const;
  std::optional<BiosKey> pop_key(uint64_t* stamp = nullptr);

  // Whether a console read would find a byte; keys that send nothing do not count.
  bool console_waiting(const KeyDefinitions& definitions) const;
  // The next console byte, nullopt when none is waiting.
  std::optional<uint8_t> pop_console(const KeyDefinitions& definitions);
  // Whether the byte pop_console gave last was sent by a key (false: input method text).
  bool last_from_key() const { return last_from_key_; }

 private:
  struct Entry {
    bool console;
    BiosKey key;
    uint8_t byte;
    uint64_t stamp;
  };
  std::deque<Entry> entries_;
  std::deque<uint8_t> sending_;  // the rest of the bytes of a key that the console is reading
  bool last_from_key_ = false;
};

}  // namespace tevo::platform
