#pragma once
#include <string>
#include <string_view>

namespace tevo {

// Turns a short text of half-width katakana, ASCII letters, digits and signs (CP932 bytes: a
// plain-kana message, a search string, a label) into Japanese braille cells 20h..5Fh, with the
// number sign before digits, the foreign-letter sign before letters, a blank between letters and
// kana, the prefix cells of voiced, semi-voiced and contracted sounds and the two-cell signs.
// A line feed is kept; control codes and double-byte characters are left out. The result holds
// at most 79 cells (and the line feeds among them).
std::string kana_to_braille(std::string_view source);

}  // namespace tevo
