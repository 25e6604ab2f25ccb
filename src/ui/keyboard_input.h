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

// Waits for one key and returns its key code (two-key sequences completed). In text input it
// returns kInputMethodTextWaiting instead when no key but an input method's text is waiting.
uint16_t ReadKeyCode(Editor& ed);
inline constexpr uint16_t kInputMethodTextWaiting = 0xFFFF;
// The editing loop's reader: six-key input or text input by `text_input`.
InputResult ReadInput(Editor& ed);
// One chord (a cell) or one command key.
InputResult ReadSixKeyInput(Editor& ed);
// Loads the dot keys of `keyboard_type` and announces the layout.
void SetKeyboardLayout(Editor& ed);

// Tells the keyboard whether romaji or kana text input is on, so that an input method gets the
// terminal's plain key reporting; call wherever text_input changes.
void apply_text_input_mode(Editor& ed);

// How long a key wait may last while nothing happens: without limit (a key, a change of the
// key matrix or a signal ends it), unless speech or the link must be served meanwhile.
int idle_wait_ms(const Editor& ed);

// The parts of the readers, for the text-input reader and the tests.

// The shift modifier from the matrix: GRPH (or SHIFT and CTRL) 08h, SHIFT FEh, CTRL FDh, else 0.
uint8_t read_shift_modifier(Editor& ed);
// The final character of a key: special keys get their codes, GRPH letters their legends.
uint8_t TranslateKey(Editor& ed, uint8_t scan, uint8_t character, uint8_t modifier);
// With CTRL held: finds the digit and sign keys the BIOS gives no character for. Changes
// `character` to the key found; returns whether a key is present (a held key counts once).
bool SenseCtrlKey(Editor& ed, uint8_t scan, uint8_t& character, bool present);

// What the looks of one chord have found.
struct ChordScan {
  uint8_t dots = 0;  // bit i-1 for dot i
  int kind = 0;      // 7 when NFER was held during the chord
  int looks = 0;
  bool space_beeped = false;
};
// One look at the key matrix; true while a dot key (or a key that holds a chord open) is down.
bool ScanDotKeys(Editor& ed, ChordScan& chord);

// One waiting key, taken without waiting; 0 when none. ESC (and STOP) give 1Bh.
uint16_t PollKey(Editor& ed);
// Whether a key is waiting in the key buffer.
bool KeyWaiting(Editor& ed);
// Empties the key buffer and the notetaker link's receive buffer.
void FlushKeys(Editor& ed);
// The key check between speech bytes: 0 to go on, -1 to stop speaking.
int stop_key_poll(Editor& ed);

}  // namespace tevo
