#pragma once
#include <cstdint>
#include <string>

namespace tevo {

struct Editor;

// Keys that end a line input.
inline constexpr uint8_t kKeyReturn = 0x0D, kKeyEsc = 0x1B, kKeyUp = 0x1E, kKeyDown = 0x1F;
inline constexpr uint8_t kKeyTab = 0x09;

// The longest field, in bytes.
inline constexpr size_t kLineInputMax = 81;

// The fixed-width text field editor under every text and number prompt. The field starts at
// the console cursor and is as wide as `text` (up to its first NUL, at most 81 bytes, and no
// wider than the screen from there on); the text is edited in place and keeps its length.
// start 0 continues at the column the previous field left; 1 or more starts at that position
// of the field (from 1). digits_only takes blanks, "-./0123456789" and full-width digits.
// Returns the key that ended the input: RETURN, ESC, Up or Down, and TAB or NUL while
// tab_ends_field is set.
uint8_t LineInput(Editor& ed, std::string& text, bool digits_only, int start);

}  // namespace tevo
