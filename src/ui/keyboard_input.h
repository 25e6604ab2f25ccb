#pragma once
#include <cstdint>

namespace tevo {

struct Editor;

// Key codes: modifier or prefix << 8 | character.
namespace key_modifier {
inline constexpr uint8_t none = 0x00, shift = 0xFE, ctrl = 0xFD, grph = 0x08;
inline constexpr uint8_t prefix_q = 0x11, prefix_k = 0x0B, prefix_l = 0x0C;
}  // namespace key_modifier

// What the editing loop reads: a typed cell, or a command number; `kind` is 0 for ordinary
// input, 7 for a short-text call (NFER held during the chord) and, in text input, the kind of
// the text unit.
struct InputResult {
  bool is_cell = false;
  uint16_t value = 0;
  int kind = 0;
};

// Waits for one key and returns its key code (two-key sequences completed).
uint16_t ReadKeyCode(Editor& ed);
// The editing loop's reader: six-key input or text input by `text_input`.
InputResult ReadInput(Editor& ed);
// One chord (a cell) or one command key.
InputResult ReadSixKeyInput(Editor& ed);
// Loads the dot keys of `keyboard_type` and announces the layout.
void SetKeyboardLayout(Editor& ed);

// One waiting key, taken without waiting; 0 when none. ESC (and STOP) give 1Bh.
uint16_t PollKey(Editor& ed);
// Whether a key is waiting in the key buffer.
bool KeyWaiting(Editor& ed);
// Empties the key buffer and the notetaker link's receive buffer.
void FlushKeys(Editor& ed);
// The key check between speech bytes: 0 to go on, -1 to stop speaking.
int stop_key_poll(Editor& ed);

}  // namespace tevo
