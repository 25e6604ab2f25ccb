#pragma once
#include <cstdint>

namespace tevo {

struct Editor;

// The readers under every menu, question and text field. They read the console channel, where
// the front-end processor delivers double-byte characters as two bytes and the function and
// editing keys send the bytes of the key definitions.

// One byte from the console (or the notetaker link), doing the idle work while it waits.
// STOP, CTRL+C and CTRL+BREAK come back as ESC (1Bh).
uint8_t ReadPromptChar(Editor& ed);
// Drops the keys typed before the prompt appeared, then ReadPromptChar.
uint8_t ReadFreshChar(Editor& ed);
// The reader of menus and questions: ASCII letters upper-cased, the full-width digits and
// letters turned into their ASCII keys, other double-byte characters 0 (no menu item), the
// printable choice echoed at the cursor (which then goes back to where it was).
uint8_t ReadMenuKey(Editor& ed);

// Whether c, just returned by ReadPromptChar, is the first byte of a double-byte character.
// The bytes that keys send (E0h..EDh from the function and editing keys) never are.
bool starts_double_byte(Editor& ed, uint8_t c);

}  // namespace tevo
