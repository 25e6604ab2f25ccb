/*
 * Turns two-byte text into the form a voice reads, one unit at a time. speech_text_chunk sorts the
 * units by code range: digits and letters become ASCII, kana and Greek letters go through tables,
 * symbols go to read_symbol, and the rest is copied. The caller passes the returned position back
 * in until npos comes; the flag behind letter_mode carries over between calls, while the memory of
 * the unit before does not.
 */
#include "speech/speech_text_chunk.h"

#include <cstdint>

#include "platform/cp932.h"
#include "speech/kana_readings.h"
#include "speech/spoken_symbols.h"

namespace tevo {
namespace {

constexpr uint8_t kLiteralCellLead = 0xEB;
constexpr uint16_t kLiteralCellDash = 0xEBAC;   // the cell '-': read as the name of 」
constexpr uint16_t kLiteralCellSeven = 0xEBB6;  // the cell '7': read as the name of ）
constexpr uint16_t kLiteralCellSemicolon = 0xEBBA;

bool is_full_width_letter(uint16_t u) {
  return (u >= 0x8260 && u <= 0x8279) || (u >= 0x8281 && u <= 0x829A);
}
bool is_full_width_digit(uint16_t u) {
  return u >= 0x824F && u <= 0x8258;
}

const SpokenSymbol* find_symbol(uint16_t u) {
  for (const SpokenSymbol& s : kSpokenSymbols) {
    if (s.code == u) return &s;
  }
  return nullptr;
}

// Three units depend on the feedback or letter settings and are decided here; the rest come from
// the table. A code without an entry becomes one space, so the words around it stay apart.
void read_symbol(uint16_t u, const ChunkReading& r, std::string& out) {
  const bool names = r.read_mode == 1;
  if (u == kBarUnit) {
    out += !names                  ? " "
           : r.typed_feedback_beep ? KanaText(" ｾ ").view()
                                   : KanaText(" ﾊｲﾌｫﾝ ").view();
    return;
  }
  if (u == kTwoDotLeaderUnit) {
    out += !names                  ? " "
           : r.typed_feedback_beep ? KanaText(" ﾂ ").view()
                                   : KanaText(" ﾆﾃﾝﾘｰﾀﾞｰ ").view();
    return;
  }
  if (u == kMinusUnit) {
    const bool letters = r.letter_mode != nullptr && *r.letter_mode;
    out += letters ? KanaText(" ﾊｲﾎﾝ").view() : KanaText(" ﾏｲﾅｽ ").view();
    return;
  }
  const SpokenSymbol* s = find_symbol(u);
  if (s == nullptr) {
    out += ' ';
    return;
  }
  if (r.breath_pause && s->breath.size > 0) {
    out += s->breath.view();
  } else {
    out += names ? s->kana_braille.view() : s->kana.view();
  }
}

}  // namespace

size_t speech_text_chunk(std::string_view text, size_t pos, const ChunkReading& r,
                         std::string& chunk) {
  uint16_t before = 0;  // the unit read before this one
  bool space_before = false;
  while (pos < text.size()) {
    // Tested before a unit is taken, so a reading is not cut in two and the chunk may pass the
    // limit by one reading. A chunk that arrives already past it returns `pos` unchanged.
    if (chunk.size() > kSpeechChunkBytes) return pos;
    const auto lead = static_cast<uint8_t>(text[pos]);
    if (lead == 0) break;
    // A unit needs its trail byte: a lone lead byte at the end is skipped, never read with
    // what lies beyond the text.
    if (pos + 1 >= text.size() || !is_sjis_trail(static_cast<uint8_t>(text[pos + 1])) ||
        (!is_sjis_lead(lead) && lead != kLiteralCellLead)) {
      ++pos;
      continue;
    }
    const auto u = static_cast<uint16_t>(lead << 8 | static_cast<uint8_t>(text[pos + 1]));
    pos += 2;
    const uint16_t after = pos + 1 < text.size()
                               ? static_cast<uint16_t>(static_cast<uint8_t>(text[pos]) << 8 |
                                                       static_cast<uint8_t>(text[pos + 1]))
                               : 0;
    const bool space = u == kIdeographicSpace;
    if (space && space_before) continue;  // two spaces are read as one
    space_before = space;

    if (is_full_width_digit(u)) {
      chunk += static_cast<char>('0' + (u - 0x824F));
    } else if (u >= 0x8260 && u <= 0x8279) {
      chunk += static_cast<char>('A' + (u - 0x8260));
    } else if (u >= 0x8281 && u <= 0x829A) {
      // Small letters come out as capitals too: 8281h gives 'A'.
      chunk += static_cast<char>('A' + (u - 0x8281));
    } else if (u >= 0x829F && u <= 0x82F1) {
      chunk += kKanaReadings[u - 0x829F].view();
    } else if (u >= 0x8340 && u <= 0x8396 && u != 0x837F) {
      // Code 837Fh is unused, so later codes move down by one: 8380h gives 63. Indexes 0 to 82
      // share the hiragana readings; 83 to 85 are ヴ, ヵ and ヶ, which are spelled out below.
      const int index = u - 0x8340 - (u > 0x837F ? 1 : 0);
      if (index < 83) {
        chunk += kKanaReadings[index].view();
      } else {
        constexpr KanaText vu("ｳﾞ"), ka("ｶ"), ke("ｹ");
        chunk += index == 83 ? vu.view() : index == 84 ? ka.view() : ke.view();
      }
    } else if (u >= 0x839F && u <= 0x83B6) {
      chunk += kGreekNames[u - 0x839F].view();
    } else if (u >= 0x83BF && u <= 0x83D6) {
      chunk += kGreekNames[u - 0x83BF].view();
    } else if (lead == kLiteralCellLead) {
      // Cells shown as braille are not read, but for two that close brackets.
      if (u == kLiteralCellDash) read_symbol(0x8176, r, chunk);
      if (u == kLiteralCellSeven) read_symbol(0x816A, r, chunk);
    } else if (lead == 0x81) {
      // A symbol between a letter or digit and the semicolon cell sets letter mode before it is
      // read itself, so a minus after a letter takes its letter reading at once.
      if ((is_full_width_letter(before) || is_full_width_digit(before)) &&
          after == kLiteralCellSemicolon && r.letter_mode != nullptr) {
        *r.letter_mode = is_full_width_letter(before);
      }
      read_symbol(u, r, chunk);
    } else {
      chunk += static_cast<char>(lead);  // kanji and the like stay as they are
      chunk += text[pos - 1];
    }
    before = u;
  }
  return std::string::npos;
}

}  // namespace tevo
