#include "speech/jis_codes.h"

#include <array>

namespace tevo {
namespace {

// Full-width forms of the half-width kana A1h..DFh, as hiragana where there is one.
constexpr std::array<uint16_t, 63> kHalfKanaHiragana = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x82F0, 0x829F, 0x82A1, 0x82A3, 0x82A5, 0x82A7,
    0x82E1, 0x82E3, 0x82E5, 0x82C1, 0x815B, 0x82A0, 0x82A2, 0x82A4, 0x82A6, 0x82A8, 0x82A9,
    0x82AB, 0x82AD, 0x82AF, 0x82B1, 0x82B3, 0x82B5, 0x82B7, 0x82B9, 0x82BB, 0x82BD, 0x82BF,
    0x82C2, 0x82C4, 0x82C6, 0x82C8, 0x82C9, 0x82CA, 0x82CB, 0x82CC, 0x82CD, 0x82D0, 0x82D3,
    0x82D6, 0x82D9, 0x82DC, 0x82DD, 0x82DE, 0x82DF, 0x82E0, 0x82E2, 0x82E4, 0x82E6, 0x82E7,
    0x82E8, 0x82E9, 0x82EA, 0x82EB, 0x82ED, 0x82F1, 0x814A, 0x814B,
};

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
    code = kHalfKanaHiragana[ch - 0xA1];
    if (next == 0xDF) {
      code = static_cast<uint16_t>(code + 2);
      *folded = true;
    } else if (next == 0xDE) {
      code = ch == 0xB3 ? 0x82D4 : static_cast<uint16_t>(code + 1);
      *folded = true;
    }
  } else {
    return std::nullopt;
  }
  if (code >= 0x829F && code <= 0x82F1) {
    code = static_cast<uint16_t>(code + 0xA1);
    if (code >= 0x837F) ++code;
  }
  return code;
}

}  // namespace tevo
