#pragma once
#include "keytest/chord_watch.h"
#include "keytest/keytest_screen.h"
#include "platform/terminal_keyboard.h"

namespace tevo::keytest {

// One pass of the keyboard test: a look at the whole matrix and the chord it ends, then, once
// no chord is under way, the keys waiting (ESC or q quits, 0 to 5 choose the layout). The keys
// of a chord stay in the buffer until a look has seen the chord end, as with the editor's
// braille reader: taking them is what tells the keyboard that the next chord may come.
// Returns true when the test is to end.
bool keytest_pass(platform::TerminalKeyboard& keyboard, KeytestView& view, ChordWatch& watch);

// Whether the test may wait for input: no key held, no chord under way.
bool keytest_idle(const KeytestView& view, const ChordWatch& watch);

}  // namespace tevo::keytest
