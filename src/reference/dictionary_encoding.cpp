/*
 * Decides whether a dictionary's bytes can be searched as CP932. The whole text is first tested as
 * UTF-8, and only if that fails is it walked character by character as CP932 until the first byte
 * that is no text. Both walks step over whole characters, so a trail byte is not judged on its
 * own.
 */
#include "reference/dictionary_encoding.h"

#include <cstdint>

#include "platform/cp932.h"

namespace tevo {
namespace {

// Valid UTF-8 with at least one character beyond ASCII. CP932 Japanese text almost never is:
// its kana lead byte 82h cannot start a UTF-8 character.
bool is_utf8_beyond_ascii(std::string_view text) {
  bool beyond = false;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<uint8_t>(text[i]);
    int trail = 0;
    if (b < 0x80) {
      ++i;
      continue;
    }
    // C0h and C1h are left out because they could only start overlong forms; above F4h lies beyond
    // the Unicode range.
    if (b >= 0xC2 && b <= 0xDF) {
      trail = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      trail = 2;
    } else if (b >= 0xF0 && b <= 0xF4) {
      trail = 3;
    } else {
      return false;
    }
    // A character cut off by the end of the text makes the whole text not UTF-8.
    if (i + static_cast<size_t>(trail) >= text.size()) return false;
    for (int k = 1; k <= trail; ++k) {
      if ((static_cast<uint8_t>(text[i + static_cast<size_t>(k)]) & 0xC0) != 0x80) return false;
    }
    beyond = true;
    i += static_cast<size_t>(trail) + 1;
  }
  // Pure ASCII answers false and goes on to the CP932 check, which reads it the same way.
  return beyond;
}

bool is_text_control(uint8_t b) {
  return b == '\t' || b == '\r' || b == '\n' || b == 0x1A;
}

}  // namespace

DictionaryCheck check_dictionary_bytes(std::string_view text) {
  if (is_utf8_beyond_ascii(text)) return {DictionaryEncoding::utf8, 0};
  long line = 1;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<uint8_t>(text[i]);
    if (b == '\n') ++line;
    if (is_sjis_lead(b)) {
      // A lead byte at the very end, or before a byte that cannot follow it, is reported on the
      // lead byte's line.
      if (i + 1 >= text.size() || !is_sjis_trail(static_cast<uint8_t>(text[i + 1])))
        return {DictionaryEncoding::damaged, line};
      i += 2;
      continue;
    }
    const bool text_byte = (b >= 0x20 && b <= 0x7E) || is_halfwidth_kana(b) || is_text_control(b);
    if (!text_byte) return {DictionaryEncoding::damaged, line};
    ++i;
  }
  return {};
}

}  // namespace tevo
