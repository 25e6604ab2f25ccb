#include "translate/japanese_text_cells.h"

#include <array>

#include "platform/utf8.h"
#include "translate/input_method_text.h"
#include "translate/kana_to_braille.h"
#include "translate/kana_units.h"

namespace tevo::jtext {
namespace {

constexpr char kNumberSign = '#', kLetterSign = ';', kCapitalSign = ',', kConnector = '-';
constexpr char kDecimalPoint = '1', kThousandsMark = '\'';
// kana_to_braille takes a line of at most 78 cells: kana go to it in runs short enough.
constexpr size_t kKanaRunBytes = 32;

constexpr char32_t kKanaFirst = 0x3041, kKanaLast = 0x30FF;

// The half-width units of each kana and mark ぁ..ヿ, made once from the input method's table.
const std::array<std::string, kKanaLast - kKanaFirst + 1>& kana_units_table() {
  static const auto table = [] {
    std::array<std::string, kKanaLast - kKanaFirst + 1> t;
    for (char32_t c = kKanaFirst; c <= kKanaLast; ++c) {
      std::string one;
      platform::append_code_point(one, c);
      const uint16_t unit = kana::unit_of(one);
      if (unit != 0) t[c - kKanaFirst] = half_width_units(unit);
    }
    return t;
  }();
  return table;
}

bool is_digit_cell(char c) {
  return c >= 'A' && c <= 'J';
}
bool is_mark_unit(unsigned char b) {
  return b == 0xDE || b == 0xDF || (b >= 0xA7 && b <= 0xAE);  // ﾞ ﾟ and the small kana
}

std::string kana_cells(std::string_view half_width) {
  std::string out;
  while (!half_width.empty()) {
    size_t n = std::min(half_width.size(), kKanaRunBytes);
    // A run never ends before the mark or small kana of its last kana.
    while (n < half_width.size() && is_mark_unit(static_cast<unsigned char>(half_width[n]))) ++n;
    out += kana_to_braille(half_width.substr(0, n));
    half_width.remove_prefix(n);
  }
  return out;
}

std::string digit_cells(std::string_view digits) {
  std::string out(1, kNumberSign);
  for (size_t k = 0; k < digits.size(); ++k) {
    const char c = digits[k];
    if (c == ',') {
      out += kThousandsMark;
    } else if (c == '.') {
      out += kDecimalPoint;
    } else {
      out += c == '0' ? 'J' : static_cast<char>('A' + (c - '1'));
    }
  }
  return out;
}

// A word in capitals takes the double capital sign, a single capital its own sign.
std::string letter_cells(std::string_view letters) {
  std::string out(1, kLetterSign);
  bool all_capitals = letters.size() >= 2;
  for (char c : letters) all_capitals = all_capitals && c >= 'A' && c <= 'Z';
  if (all_capitals) out.append(2, kCapitalSign);
  for (char c : letters) {
    const bool capital = c >= 'A' && c <= 'Z';
    if (capital && !all_capitals) out += kCapitalSign;
    out += static_cast<char>(capital ? c : c - 'a' + 'A');
  }
  return out;
}

}  // namespace

std::string half_width_kana(std::string_view katakana) {
  const auto& table = kana_units_table();
  std::string out;
  for (size_t at = 0; at < katakana.size();) {
    const char32_t c = next_char(katakana, at);
    if (c >= kKanaFirst && c <= kKanaLast) out += table[c - kKanaFirst];
  }
  return out;
}

std::string mark_units(std::string_view mark) {
  if (mark.size() == 1) return std::string(mark);
  const uint16_t unit = kana::unit_of(mark);
  return unit != 0 ? half_width_units(unit) : std::string();
}

std::string line_cells(const std::vector<DraftToken>& tokens) {
  std::string out;
  TokenKind before = TokenKind::cells;  // what the word so far ends in
  for (const DraftToken& t : tokens) {
    if (t.blanks_before > 0) {
      out.append(static_cast<size_t>(t.blanks_before), ' ');
      before = TokenKind::cells;
    }
    switch (t.kind) {
      case TokenKind::kana: {
        const std::string cells = kana_cells(half_width_kana(t.text));
        // After digits a kana of the cells of a digit would read as one; after letters every
        // kana needs the connector.
        if (!cells.empty() && ((before == TokenKind::digits && is_digit_cell(cells[0])) ||
                               before == TokenKind::letters)) {
          out += kConnector;
        }
        out += cells;
        break;
      }
      case TokenKind::digits:
        out += before == TokenKind::digits ? digit_cells(t.text).substr(1) : digit_cells(t.text);
        break;
      case TokenKind::letters:
        out += before == TokenKind::letters ? letter_cells(t.text).substr(1) : letter_cells(t.text);
        break;
      case TokenKind::cells:
        out += t.text;
        break;
      case TokenKind::unread:
        for (size_t at = 0; at < t.text.size();) {
          next_char(t.text, at);
          out += kUnreadCell;
        }
        break;
    }
    before = t.kind;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace tevo::jtext
