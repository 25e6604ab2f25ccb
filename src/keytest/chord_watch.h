#pragma once
#include <cstdint>
#include <optional>

#include "platform/braille_layouts.h"

namespace tevo::keytest {

// Follows the key matrix look by look, as the editor's braille reader does: a chord begins at
// the first look that sees a dot key and takes in every dot whose key is seen at any look until
// the first look with no dot key (and no key of groups 9 to 13) down.
class ChordWatch {
 public:
  // One look (all 16 groups). Returns the dots of the chord it ends (bit 0 = dot 1).
  std::optional<uint8_t> look(const uint8_t groups[16], const platform::BrailleLayout& layout);
  // The dots of the chord under way, 0 when none is.
  uint8_t dots() const { return dots_; }

 private:
  uint8_t dots_ = 0;
};

// The North American Braille ASCII cell of a dot pattern (bit 0 = dot 1), 20h..5Fh.
uint8_t braille_ascii_cell(uint8_t dots);

}  // namespace tevo::keytest
