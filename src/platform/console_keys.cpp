#include "platform/console_keys.h"

namespace tevo::platform {
namespace {

constexpr size_t f_key_size = 16, editing_key_size = 6, editing_keys_at = 320;

std::string entry_bytes(const KeyDefinitions& d, size_t at, size_t size) {
  size_t i = at;
  const size_t end = at + size;
  if (size == f_key_size && d[i] == 0xFE) i += 6;  // the label is not sent
  std::string out;
  for (; i < end && d[i] != 0; ++i) out.push_back(char(d[i]));
  return out;
}

}  // namespace

std::string console_bytes(const BiosKey& key, const KeyDefinitions& definitions) {
  if (key.scan >= scan::f1 && key.scan < scan::f1 + 10)
    return entry_bytes(definitions, (key.scan - scan::f1) * f_key_size, f_key_size);
  if (key.scan >= 0x82 && key.scan <= 0x8B)
    return entry_bytes(definitions, 160 + (key.scan - 0x82) * f_key_size, f_key_size);
  if (key.scan >= scan::roll_up && key.scan <= scan::help)
    return entry_bytes(definitions, editing_keys_at + (key.scan - scan::roll_up) * editing_key_size,
                       editing_key_size);
  if (key.scan == 0xAE)  // SHIFT+HOME CLR
    return entry_bytes(definitions, editing_keys_at + 10 * editing_key_size, editing_key_size);
  // CTRL+@ is the one key whose character is NUL; other keys without a character (XFER, NFER,
  // STOP, CTRL+f1 ...) send nothing.
  if (key.character == 0 && key.scan != 0x1A) return {};
  return std::string(1, char(key.character));
}

}  // namespace tevo::platform
