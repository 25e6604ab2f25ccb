/*
 * Performs one step of the keyboard test and tells whether the caller may then wait for input. A
 * pass copies the matrix into the view, lets the chord watch judge that copy, and reads buffered
 * keys only when no chord is under way. The idle check uses the same copy, so it has to follow a
 * pass.
 */
#include "keytest/keytest_pass.h"

#include "platform/braille_layouts.h"

namespace tevo::keytest {

bool keytest_pass(platform::TerminalKeyboard& keyboard, KeytestView& view, ChordWatch& watch) {
  view.groups[0] = keyboard.matrix_group(0);
  for (int g = 1; g < 16; ++g) view.groups[g] = keyboard.matrix_group(g);
  view.nfer_latched = keyboard.matrix().nfer_latched();
  if (auto chord = watch.look(view.groups, platform::kBrailleLayouts[size_t(view.layout)])) {
    view.chords.push_back(*chord);
    // Drops the oldest chord once there are 17, which keeps the newest 16.
    if (view.chords.size() > kChordHistory) view.chords.pop_front();
  }
  view.chord = watch.dots();
  if (watch.dots()) return false;
  bool quit = false;
  // Empties the buffer even after a quit key. The keys of a chord that this pass saw end are taken
  // here too.
  while (auto key = keyboard.read_if_waiting()) {
    if (key->scan == platform::scan::esc || key->scan == 0x10) quit = true;  // ESC, q
    // Digit keys 0..5 choose the layout (the key 0 has scan code 0Ah, 1..5 have 01h..05h).
    if (key->scan == 0x0A) view.layout = 0;
    if (key->scan >= 0x01 && key->scan <= 0x05) view.layout = key->scan;
  }
  return quit;
}

bool keytest_idle(const KeytestView& view, const ChordWatch& watch) {
  if (watch.dots()) return false;
  for (int g = 0; g < 16; ++g) {
    // Bits 1 and 2 of group 0Eh are masked out: with only a lock on, 02h becomes 0 and the test
    // may wait, while SHIFT with it, 03h, leaves 01h and counts as held.
    const uint8_t keys = g == 0x0E ? view.groups[g] & ~0x06 : view.groups[g];  // the locks stay on
    if (keys) return false;
  }
  return true;
}

}  // namespace tevo::keytest
