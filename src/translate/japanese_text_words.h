#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "translate/japanese_text.h"
#include "translate/japanese_text_analyzer.h"

namespace tevo::jtext {

enum class TokenKind : unsigned char {
  kana,     // full-width katakana in the spelling of braille (UTF-8)
  digits,   // ASCII digits, with , and . between them
  letters,  // ASCII letters
  cells,    // a punctuation mark's braille as it stands
  unread,   // what stands for a word or mark that has no braille: the source text (UTF-8)
};

// A piece of a braille line: its blanks before it (0 joins it to the word before).
struct DraftToken {
  TokenKind kind = TokenKind::kana;
  std::string text;
  int blanks_before = 0;
  std::string mark;  // for a punctuation mark, the mark as written (UTF-8)
};

// The tokens of one source line from its morphemes (offsets into `line`), with the marks for
// the proofreader (line number `line_no`).
std::vector<DraftToken> draft_tokens(const std::vector<Morph>& morphs, std::string_view line,
                                     long line_no, std::vector<ProofMark>& marks);

// The kana of a morpheme in the spelling of Japanese braille (full-width katakana); empty when
// its reading is not known.
std::string braille_kana(const Morph& m);

// The code point at `at` of valid UTF-8, and `at` moved past it.
inline char32_t next_char(std::string_view s, size_t& at) {
  const auto b = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[k])); };
  const char32_t lead = b(at);
  if (lead < 0x80 || at + 1 >= s.size()) return s.size() > at ? b(at++) : 0;
  if (lead < 0xE0) {
    const char32_t c = (lead & 0x1F) << 6 | (b(at + 1) & 0x3F);
    at += 2;
    return c;
  }
  if (lead < 0xF0 && at + 2 < s.size()) {
    const char32_t c = (lead & 0x0F) << 12 | (b(at + 1) & 0x3F) << 6 | (b(at + 2) & 0x3F);
    at += 3;
    return c;
  }
  if (at + 3 < s.size()) {
    const char32_t c = (lead & 0x07) << 18 | (b(at + 1) & 0x3F) << 12 | (b(at + 2) & 0x3F) << 6 |
                       (b(at + 3) & 0x3F);
    at += 4;
    return c;
  }
  at = s.size();
  return 0xFFFD;
}

// Morae of a katakana text: the small kana share the mora of the kana before them.
int morae(std::string_view katakana);

}  // namespace tevo::jtext
