/*
 * Collects the dot keys seen over successive looks into one chord, and finds the ASCII byte of a
 * pattern by searching the dots table backwards. Looks must come in order, because dots_ carries
 * the chord between calls.
 */
#include "keytest/chord_watch.h"

#include "platform/braille_dots.h"

namespace tevo::keytest {

std::optional<uint8_t> ChordWatch::look(const uint8_t groups[16],
                                        const platform::BrailleLayout& layout) {
  uint8_t found = 0;
  for (int dot = 0; dot < 6; ++dot) {
    const uint16_t key = layout.dot_keys[dot];
    if (groups[(key >> 8) & 0x0F] & (key & 0xFF)) found |= uint8_t(1u << dot);
  }
  bool open_keys = false;  // the right of the ten-key pad, NFER, vf and f keys keep it open
  for (int g = 9; g <= 13; ++g)
    if (groups[g]) open_keys = true;
  // Open keys alone never begin a chord; they only prolong one.
  if (found || (dots_ && open_keys)) {
    dots_ |= found;
    return std::nullopt;
  }
  if (!dots_) return std::nullopt;
  const uint8_t chord = dots_;
  dots_ = 0;
  return chord;
}

uint8_t braille_ascii_cell(uint8_t dots) {
  for (int c = 0x20; c <= 0x5F; ++c)
    if (platform::braille_ascii_dots(uint8_t(c)) == (dots & 0x3F)) return uint8_t(c);
  return 0x20;
}

}  // namespace tevo::keytest
