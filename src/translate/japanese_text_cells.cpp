#include "translate/japanese_text_cells.h"

#include <algorithm>
#include <array>

#include "platform/utf8.h"
#include "translate/input_method_text.h"
#include "translate/kana_to_braille.h"
#include "translate/kana_units.h"
#include "translate/text_input.h"

namespace tevo::jtext {
namespace {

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

// The draft line being made, typed at its end by the text-input rules.
class DraftLine final : public TypingLine {
 public:
  BrailleCell cell_at(int column) const override {
    if (column < 1) return 0;
    const auto at = static_cast<size_t>(column - 1);
    return at < cells_.size() ? static_cast<BrailleCell>(cells_[at]) : kBlank;
  }
  int column() const override { return column_; }
  void move_to(int column) override { column_ = std::clamp(column, 1, size() + 1); }
  void put(BrailleCell cell, bool insert) override {
    const auto at = static_cast<size_t>(column_ - 1);
    if (insert || at >= cells_.size()) {
      cells_.insert(at, 1, static_cast<char>(cell));
    } else {
      cells_[at] = static_cast<char>(cell);
    }
    ++column_;
  }
  void put_behind(BrailleCell cell) override {
    cells_.insert(static_cast<size_t>(std::max(column_ - 2, 0)), 1, static_cast<char>(cell));
    ++column_;
  }
  void blank_after() override { put(kBlank, true); }
  bool at_line_end() const override { return false; }

  // Cells that take no indicators.
  void append(std::string_view cells) {
    cells_ += cells;
    column_ = size() + 1;
  }
  std::string take() { return std::move(cells_); }

 private:
  static constexpr BrailleCell kBlank = ' ';
  int size() const { return static_cast<int>(cells_.size()); }
  std::string cells_;
  int column_ = 1;
};

// The signs a transcriber writes in a draft: number, letter and capital signs and the
// connector; the blanks after punctuation come with the text.
constexpr TypingRules kDraftRules{
    .level = 2, .insert_mode = true, .connector_after_separator = true};

void type_digits(DraftLine& line, std::string_view digits) {
  for (const char c : digits) {
    if (c == ',') {
      line.append(std::string_view(&kThousandsMark, 1));
    } else if (c == '.') {
      line.append(std::string_view(&kDecimalPoint, 1));
    } else {
      const char cell = c == '0' ? 'J' : static_cast<char>('A' + (c - '1'));
      place_unit_cell(line, static_cast<BrailleCell>(cell), unit_class::digit, kDraftRules);
    }
  }
}

void type_letters(DraftLine& line, std::string_view letters) {
  for (const char c : letters) {
    const bool capital = c >= 'A' && c <= 'Z';
    const auto cell = static_cast<BrailleCell>(capital ? c : c - 'a' + 'A');
    place_unit_cell(line, cell, capital ? unit_class::capital : unit_class::lower_case,
                    kDraftRules);
  }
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
  DraftLine line;
  for (const DraftToken& t : tokens) {
    if (t.blanks_before > 0) line.append(std::string(static_cast<size_t>(t.blanks_before), ' '));
    switch (t.kind) {
      case TokenKind::kana: {
        const std::string cells = kana_cells(half_width_kana(t.text));
        if (cells.empty()) break;
        // The first cell decides the connector; the rest of the word follows it.
        place_unit_cell(line, static_cast<BrailleCell>(cells[0]), unit_class::kana, kDraftRules);
        line.append(std::string_view(cells).substr(1));
        break;
      }
      case TokenKind::digits:
        type_digits(line, t.text);
        break;
      case TokenKind::letters:
        type_letters(line, t.text);
        break;
      case TokenKind::cells:
        line.append(t.text);
        break;
      case TokenKind::unread:
        for (size_t at = 0; at < t.text.size();) {
          next_char(t.text, at);
          line.append(std::string_view(&kUnreadCell, 1));
        }
        break;
    }
  }
  std::string out = line.take();
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace tevo::jtext
