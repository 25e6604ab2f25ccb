/*
 * Keeps BIOS keys and console text in one queue in order of arrival. Key reads pass over console
 * entries and leave them in place, while a console read takes the front entry and turns a key into
 * bytes that wait in sending_. A key taken that way is gone for key reads, even while its bytes
 * are still being read.
 */
#include "platform/key_queue.h"

#include <algorithm>

#include "platform/console_keys.h"

namespace tevo::platform {

void KeyQueue::push_key(const BiosKey& key, uint64_t stamp) {
  if (entries_.size() < capacity) entries_.push_back(Entry{false, key, 0, stamp});
}

void KeyQueue::push_console(std::string_view bytes) {
  // Each byte takes one entry: with 4090 entries waiting, 6 bytes fit and 7 are all dropped.
  if (entries_.size() + bytes.size() > capacity) return;  // a text is kept whole or not at all
  for (char c : bytes) entries_.push_back(Entry{true, {}, uint8_t(c), 0});
}

bool KeyQueue::has_key() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.console; });
}

std::optional<BiosKey> KeyQueue::peek_key(uint64_t* stamp) const {
  for (const Entry& e : entries_)
    if (!e.console) {
      if (stamp) *stamp = e.stamp;
      return e.key;
    }
  return std::nullopt;
}

std::optional<BiosKey> KeyQueue::pop_key(uint64_t* stamp) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (!it->console) {
      // Copied first, since erase destroys the entry.
      BiosKey key = it->key;
      if (stamp) *stamp = it->stamp;
      entries_.erase(it);
      return key;
    }
  return std::nullopt;
}

bool KeyQueue::console_waiting(const KeyDefinitions& definitions) const {
  if (!sending_.empty()) return true;
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.console || !console_bytes(e.key, definitions).empty();
  });
}

std::optional<uint8_t> KeyQueue::pop_console(const KeyDefinitions& definitions) {
  // A key that sends no bytes leaves sending_ empty, so it is dropped and the next entry is tried.
  while (sending_.empty()) {
    if (entries_.empty()) return std::nullopt;
    Entry e = entries_.front();
    entries_.pop_front();
    if (e.console) {
      last_from_key_ = false;
      return e.byte;
    }
    for (char c : console_bytes(e.key, definitions)) sending_.push_back(uint8_t(c));
  }
  uint8_t b = sending_.front();
  sending_.pop_front();
  last_from_key_ = true;
  return b;
}

}  // namespace tevo::platform
