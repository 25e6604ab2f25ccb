/*
 * Turns a one-byte character into the double-byte code device 2 takes. Digits and letters are
 * reached by offset and symbols through a switch; kana come out as hiragana, take up a following
 * mark and are then moved to the katakana row. The caller must skip `next` when `folded` is set.
 */
#include "speech/jis_codes.h"

#include <array>

#include "platform/full_width_kana.h"

namespace tevo {
namespace {

// Full-width forms of the ASCII symbols 20h..2Fh, 3Ah..40h, 5Bh..60h, 7Bh..7Eh.
constexpr uint16_t full_width_symbol(uint8_t c) {
  switch (c) {
    case ' ':
      return 0x8140;
    case '!':
      return 0x8149;
    case '"':
      return 0x8168;
    case '#':
      return 0x8194;
    case '$':
      return 0x8190;
    case '%':
      return 0x8193;
    case '&':
      return 0x8195;
    case '\'':
      return 0x8166;
    case '(':
      return 0x8169;
    case ')':
      return 0x816A;
    case '*':
      return 0x8196;
    case '+':
      return 0x817B;
    case ',':
      return 0x8143;
    case '-':
      return 0x817C;
    case '.':
      return 0x8144;
    case '/':
      return 0x815E;
    case ':':
      return 0x8146;
    case ';':
      return 0x8147;
    case '<':
      return 0x8183;
    case '=':
      return 0x8181;
    case '>':
      return 0x8184;
    case '?':
      return 0x8148;
    case '@':
      return 0x8197;
    case '[':
      return 0x816D;
    case '\\':
      return 0x818F;
    case ']':
      return 0x816E;
    case '^':
      return 0x814F;
    case '_':
      return 0x8151;
    case '`':
      return 0x814D;
    case '{':
      return 0x816F;
    case '|':
      return 0x8162;
    case '}':
      return 0x8170;
    case '~':
      return 0x8160;
    default:
      // Zero marks a character without a full-width form, which device2_sjis turns into nullopt.
      return 0;
  }
}

}  // namespace

std::optional<uint16_t> device2_sjis(uint8_t ch, uint8_t next, bool* folded) {
  *folded = false;
  uint16_t code = 0;
  if (ch < 0xA1) {
    if (ch >= '0' && ch <= '9') {
      code = static_cast<uint16_t>(0x824F + (ch - '0'));
    } else if (ch >= 'A' && ch <= 'Z') {
      code = static_cast<uint16_t>(0x8260 + (ch - 'A'));
    } else if (ch >= 'a' && ch <= 'z') {
      code = static_cast<uint16_t>(0x8281 + (ch - 'a'));
    } else {
      code = full_width_symbol(ch);
    }
    if (code == 0) return std::nullopt;
  } else if (ch <= 0xDF) {
    code = kHalfToFullHiragana[ch - 0xA1];
    if (next == 0xDF) {
      // The rows run plain, ﾞ, ﾟ: ﾊ is 0x82CD, ﾊﾞ 0x82CE and ﾊﾟ 0x82CF.
      code = static_cast<uint16_t>(code + 2);
      *folded = true;
    } else if (next == 0xDE) {
      // Hiragana has no ｳﾞ, and one past ｳ is the small ｪ, so ﾌﾞ is sent.
      code = ch == 0xB3 ? 0x82D4 : static_cast<uint16_t>(code + 1);
      *folded = true;
    }
  } else {
    return std::nullopt;
  }
  if (code >= 0x829F && code <= 0x82F1) {
    // Hiragana 0x829F becomes katakana 0x8340. The katakana row leaves out 0x837F, so ﾑ goes from
    // 0x82DE over 0x837F to 0x8380.
    code = static_cast<uint16_t>(code + 0xA1);
    if (code >= 0x837F) ++code;
  }
  return code;
}

}  // namespace tevo
