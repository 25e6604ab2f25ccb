/*
 * Turns a line of English grade 2 braille cells into print text. The line is cut into words, each
 * with its trailing blanks, and a fresh WordReader takes each one cell by cell. Signs such as the
 * capital sign, the letter sign and prefix cells write nothing at once but change how later cells
 * are read; other cells are looked up in the contraction table, in a column chosen by their place
 * in the word. Open brackets live in TranslateState, so they outlast the word and the line. The
 * short form index there must be built before a reader searches it.
 */
#include "translate/grade2.h"

#include <algorithm>

#include "editor/editor.h"
#include "translate/grade2_tables.h"
#include "translate/kana_tables.h"
#include "translate/kana_units.h"

namespace tevo {
namespace {

using namespace grade2;

// Zero is refused because at() returns 0 past the end of the word, so a lookup beyond the end
// simply fails.
constexpr bool in_set(uint8_t cell, std::string_view set) {
  return cell != 0 && set.find(static_cast<char>(cell)) != std::string_view::npos;
}
constexpr bool is_cell(uint8_t b) {
  return b >= 0x20 && b <= 0x5F;
}
constexpr bool is_letter(uint8_t c) {
  return c >= 'A' && c <= 'Z';
}
constexpr char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The longest English text a line may give.
constexpr size_t kLineTextLimit = 80;

// An empty column falls back to the letter column, so callers may ask for any column without
// checking it first. The blank has no row and gives empty text.
std::string_view entry(uint8_t cell, int column) {
  if (cell < 0x21 || cell > 0x5F) return {};
  const auto& row = kContractions[cell - 0x21];
  return row[column].empty() ? row[kLetter] : row[column];
}

// Reads one word and is good for a single run(), which moves the output away. Only st_.carry is
// written outside the object.
class WordReader {
 public:
  WordReader(TranslateState& state, std::string_view word) : st_(state), word_(word) {
    core_ = word.size();
    for (size_t k = 0; k < word.size(); ++k) {
      if (word[k] == ' ') {
        core_ = k;
        break;
      }
    }
    // The end of the line stands for a blank, so that word-final stems are found there too.
    std::string padded(word.substr(0, core_));
    padded += ' ';
    // One flag serves the whole word: a stem anywhere in it lets short_form() match in mid-word
    // and drops the check on the cell that follows.
    for (auto stem : kStems) {
      if (padded.find(stem) != std::string::npos) has_stem_ = true;
    }
  }

  std::string run() {
    std::string_view cells = word_.substr(0, core_);
    // Three or more equal cells are taken as a row of dots or dashes before any contraction is
    // tried: ‹1111› gives four dots.
    if (cells.size() >= 3 &&
        std::all_of(cells.begin(), cells.end(), [](char c) { return c == '1'; })) {
      out_.assign(cells.size(), '.');
    } else if (cells.size() >= 3 &&
               std::all_of(cells.begin(), cells.end(), [](char c) { return c == '3'; })) {
      out_.assign(cells.size(), '-');
    } else {
      for (k_ = 0; k_ < core_; ++k_) read_cell();
      if (pending_ >= 0)
        out_ += static_cast<char>(pending_cell_);  // a prefix with nothing after it
    }
    out_.append(word_.substr(core_));
    return std::move(out_);
  }

 private:
  uint8_t at(size_t k) const { return k < word_.size() ? static_cast<uint8_t>(word_[k]) : 0; }

  // The prefix cell is kept so that run() can write it as it stands if the word ends before
  // another cell uses the column. at_start_ is left alone, so the next cell still counts as first.
  void set_pending(int column) {
    pending_ = column;
    pending_cell_ = at(k_);
  }

  void read_cell() {
    uint8_t x0 = at(k_), x1 = at(k_ + 1), x2 = x1 == 0 ? 0 : at(k_ + 2);
    // at_start_ stays true, so a capital sign or opening mark after the letter sign is still
    // recognised.
    if (at_start_ && x0 == ';') {
      letter_sign_ = true;
      return;
    }
    // A hyphen inside the word makes the next part read as a new word start and drops a waiting
    // prefix. Capitals and the letter sign stay in force across it.
    if (!at_start_ && x0 == '-') {
      out_ += '-';
      if (x1 == '-') {
        out_ += '-';
        ++k_;
      }
      pending_ = -1;
      at_start_ = true;
      return;
    }
    // A cell also counts as last when only closing marks follow: in ‹CAT4› the T is last, in
    // ‹CAT4S› it is not. The number sign is exempt, since in ‹#4› the cell after it belongs to the
    // number and number() runs only when at_end_ is false.
    at_end_ =
        x1 == 0 || x1 == ' ' || x1 == '\'' || (x1 == '-' && x0 != ',') ||
        (x0 == '7' && x1 == '\'') || (x0 == '0' && x1 == ',') ||
        (x0 != '#' && in_set(x1, "4018732") && (x2 == '0' || x2 == '3' || x2 == ' ' || x2 == 0));
    // The end of the line counts as a blank after the next cell.
    final_ok_ = !at_end_ && !at_start_ && (x2 == 0 || in_set(x2, kFinalCells));

    // Marks come first because several begin with cells that have another meaning below: ‹,7›
    // would otherwise be a capital sign, and ‹0'› a double quote.
    if (marks(x0, x1, x2)) return;
    if (x0 == ',') return capital_sign(x1);
    if (x0 == '#' && at_start_ && !at_end_ && number(x1)) return;
    if (x0 == '-') {
      if (x1 == '-') {
        out_ += "--";
        ++k_;
        return;
      }
      if (at_end_) {
        out_ += '-';
        return;
      }
      return general();
    }
    if (x0 == '8' && at_start_ && !at_end_) {
      out_ += '"';
      return;
    }
    if (x0 == '0' && at_end_ && !at_start_) {
      out_ += '"';
      return;
    }
    switch (x0) {
      case '"':
        if (x1 == 'O' && x2 == 'F') return general();
        return set_pending(kAfterDot5);
      case '^':
        return set_pending(kAfterDots45);
      case '_':
        return set_pending(kAfterDots456);
      case ';':
        return set_pending(kAfterDots56);
      case '.':
        // The cell is a prefix only before a word-final cell or when a comma cell comes later in
        // the word; otherwise it gives a bar at the word start and is an ordinary cell elsewhere.
        if (final_ok_ || word_.substr(k_ + 1, core_ - k_ - 1).find(',') != std::string_view::npos) {
          return set_pending(kAfterDots46);
        }
        if (at_start_) {
          out_ += '|';
          return;
        }
        return general();
      default:
        return general();
    }
  }

  // Returns true when it has written a mark, with k_ on the mark's last cell. Opening marks leave
  // at_start_ true, so the word proper begins after them.
  bool marks(uint8_t x0, uint8_t x1, uint8_t x2) {
    auto& carry = st_.carry;
    if (at_start_ && x0 == ',' && x1 == '7') {
      out_ += '[';
      carry.square_open = true;
      ++k_;
      return true;
    }
    if (at_end_ && x0 == '7' && x1 == '\'') {
      out_ += ']';
      carry.square_open = false;
      ++k_;
      return true;
    }
    // The same cell opens and closes, so the carried flag decides: ‹7› opens only at a word start
    // with no parenthesis open, and closes only after the start with one open. The pair may lie in
    // different words or lines.
    if (x0 == '7' && at_start_ && !at_end_ && !carry.paren_open) {
      out_ += '(';
      carry.paren_open = true;
      return true;
    }
    if (x0 == '7' && !at_start_ && carry.paren_open) {
      out_ += ')';
      carry.paren_open = false;
      return true;
    }
    if (x0 == '\'' && x1 == '\'' && x2 == '\'') {
      out_ += "...";
      k_ += 2;
      return true;
    }
    if (at_start_ && x0 == '9' && x1 == '9') {
      out_ += '*';
      ++k_;
      return true;
    }
    if (x0 == '3' && x1 == '3') {
      out_ += '=';
      ++k_;
      at_start_ = true;
      return true;
    }
    if (x0 == '0' && x1 == '\'') {
      out_ += '\'';
      ++k_;
      return true;
    }
    return false;
  }

  void capital_sign(uint8_t x1) {
    if (at_start_ && x1 == '8' && !at_end_) {
      out_ += '\'';
      ++k_;
      return;
    }
    // The first sign capitalises one letter and a second the whole word. at_start_ stays true,
    // which is how the second sign gets here.
    if (at_start_ || letter_sign_) {
      capitals_ = capitals_ == 0 ? 1 : 2;
      return;
    }
    // The range test must precede the table access, as x1 may be 0 or a blank and would index
    // before the first row.
    if ((final_ok_ || !at_end_) && is_cell(x1) && x1 > 0x20 &&
        !kContractions[x1 - 0x21][kAfterDot6].empty()) {
      return set_pending(kAfterDot6);
    }
    general();
  }

  bool number(uint8_t x1) {
    bool figures = x1 >= '0' && x1 <= '9';
    bool digits = x1 >= 'A' && x1 <= 'J';
    if (!figures && !digits) return false;
    if (figures) out_ += '_';
    std::string_view set = figures ? kFigureCells : kDigitCells;
    while (k_ + 1 < core_ && in_set(at(k_ + 1), set)) {
      char c = static_cast<char>(at(++k_));
      if (digits) {
        if (c == 'J')
          c = '0';
        else if (c >= 'A' && c <= 'I')
          c = static_cast<char>('1' + c - 'A');
        else if (c == '1')
          c = ',';
      }
      out_ += c;
    }
    at_start_ = false;
    return true;
  }

  // Writes s with the capitals in force.
  void write(std::string_view s) {
    for (size_t j = 0; j < s.size(); ++j) {
      char c = s[j];
      // A single capital touches only the first letter of the text, so a contraction standing for
      // «the» becomes «The»; the double sign raises all of it and lasts to the end of the word.
      if (capitals_ == 2 || (capitals_ == 1 && j == 0)) c = upper(c);
      out_ += c;
    }
    if (capitals_ == 1 && !s.empty()) capitals_ = 0;
  }

  // The short form that starts at the current cell, when one may be read here.
  const ShortForm* short_form() const {
    uint8_t x0 = at(k_);
    if (x0 <= 0x20 || x0 > 0x5F) return nullptr;
    const auto& index = st_.short_forms;
    int first = index.first[x0 - 0x20], count = index.count[x0 - 0x20];
    std::string_view rest = word_.substr(k_, core_ - k_);
    // Rows with the same first cell are tried from last to first, and the first match settles it:
    // if the cell after it is unsuitable, no other row is tried. Table order therefore decides
    // which of two overlapping forms wins.
    for (int r = first + count - 1; r >= first; --r) {
      const ShortForm& sf = kShortForms[r];
      if (rest.substr(0, sf.braille.size()) != sf.braille) continue;
      uint8_t after = at(k_ + sf.braille.size());
      if (after != 0 && !in_set(after, kAfterShortForm) && !has_stem_) return nullptr;
      if (sf.word_class >= 3) {
        // Only as the whole word, though marks may follow it: ‹TM40› is «tomorrow."», ‹TD'S›
        // «today's».
        std::string_view trailing = rest.substr(sf.braille.size());
        bool marks_only = std::all_of(trailing.begin(), trailing.end(), [](char c) {
          return in_set(static_cast<uint8_t>(c), kAfterShortForm);
        });
        if (!marks_only || !at_start_) return nullptr;
      }
      return &sf;
    }
    return nullptr;
  }

  void general() {
    uint8_t x0 = at(k_), x1 = at(k_ + 1);
    // After the letter sign the rest of the word is plain letters: no short forms.
    if (pending_ < 3 && (at_start_ || has_stem_) && !letter_sign_) {
      if (const ShortForm* sf = short_form()) {
        write(sf->word);
        // One less than the length, because the loop in run() steps past the last cell itself.
        k_ += sf->braille.size() - 1;
        at_start_ = false;
        pending_ = -1;
        return;
      }
    }
    int column;
    if (pending_ >= 3) {
      column = pending_;
    } else {
      // The tests below run from general to specific and later ones override earlier ones, so
      // their order matters.
      column = at_start_ && at_end_ ? kWholeWord : kInWord;
      if (in_set(x0, kWholeWords)) column = kWholeWord;
      if (in_set(x0, kCommaCell)) column = at_start_ || at_end_ ? kLetter : kInWord;
      if (in_set(x0, kLowerSigns)) {
        // Only the period is written here; the comma cell is left for the next pass, where it is
        // no longer at the word start.
        if (x0 == '4' && x1 == ',' && !at_end_) {
          out_ += '.';
          return finish_cell();
        }
        column = at_start_ && at_end_     ? kWholeWord
                 : at_end_ || x1 == '0'   ? kLetter
                 : at_start_ && x1 != ',' ? kWordStart
                                          : kInWord;
      }
      if (in_set(x0, kHyphenCell) && at_start_) column = kWordStart;
      if (in_set(x0, kQuoteSigns)) {
        if (at_start_) {
          column = at_end_ ? kWholeWord : kWordStart;
        } else if (at_end_) {
          column = kLetter;
        }
      }
      // "to" and "by" join the next word only where a word begins.
      if (in_set(x0, kJoinedToNext) && !at_end_ && at_start_) {
        column = x0 == '6' ? kWholeWord : kWordStart;
        join_next_ = true;
      }
      if (in_set(x0, kJoinableWords)) {
        column = kWholeWord;
        if (at_start_ && in_set(x1, kJoinableWords)) join_next_ = true;
      }
      if (in_set(x0, kAlwaysInWord)) column = kInWord;
    }
    // Cells are written as themselves, not looked up: ‹;B› gives «b» and ‹;,B› gives «B».
    if (letter_sign_) {
      char c = static_cast<char>(x0);
      if (is_letter(x0) && capitals_ == 0) c = lower(c);
      if (capitals_ == 1) capitals_ = 0;
      out_ += c;
    } else {
      std::string_view text = entry(x0, column);
      if (text.empty()) {
        out_ += static_cast<char>(x0);
      } else {
        write(text);
        if (join_next_) out_ += ' ';
      }
    }
    finish_cell();
  }

  void finish_cell() {
    // After a joined word the next cell counts as a word start, matching the blank just written;
    // after any other cell the start is over.
    at_start_ = join_next_;
    join_next_ = false;
    pending_ = -1;
    final_ok_ = false;
  }

  TranslateState& st_;
  std::string_view word_;
  size_t core_ = 0;  // cells before the trailing blanks
  size_t k_ = 0;
  std::string out_;
  bool at_start_ = true;
  bool at_end_ = false;
  bool letter_sign_ = false;
  int capitals_ = 0;  // 1 one capital, 2 the whole word
  int pending_ = -1;  // column chosen by a prefix cell
  uint8_t pending_cell_ = 0;
  bool final_ok_ = false;
  bool join_next_ = false;
  bool has_stem_ = false;
};

}  // namespace

// Rows sharing a first cell must be adjacent in kShortForms, since only the first row and a count
// are kept. Row numbers are narrowed to a byte, so they must stay below 256.
void build_short_form_index(TranslateState& state) {
  auto& index = state.short_forms;
  index = ShortFormIndex{};
  for (int r = 0; r < kShortFormCount; ++r) {
    int cell = static_cast<uint8_t>(kShortForms[r].braille[0]) - 0x20;
    if (index.count[cell] == 0) index.first[cell] = static_cast<uint8_t>(r);
    ++index.count[cell];
  }
  index.built = true;
}

std::string translate_grade2_word(TranslateState& state, std::string_view word) {
  if (!state.short_forms.built) build_short_form_index(state);
  return WordReader(state, word).run();
}

void translate_grade2_line(Editor& ed, std::string_view line) {
  TranslateState& st = ed.translate;
  KanaLineResult& out = st.result;
  out = KanaLineResult{};
  size_t n = 0;
  while (n < line.size() && is_cell(static_cast<uint8_t>(line[n]))) ++n;
  line = line.substr(0, n);

  std::string text;
  // Leading blanks form a word of their own with no cells, which comes back unchanged. The limit
  // is tested between words, so the last one may overrun and is cut afterwards.
  for (size_t p = 0; p < n && text.size() < kLineTextLimit;) {
    size_t q = p;
    while (q < n && line[q] != ' ') ++q;
    while (q < n && line[q] == ' ') ++q;
    text += translate_grade2_word(st, line.substr(p, q - p));
    p = q;
  }
  if (text.size() > kLineTextLimit) text.resize(kLineTextLimit);

  // One attribute byte per cell: every cell is read as English, the cells of a number also as
  // number.
  bool in_number = false;
  for (size_t k = 0; k < n && out.attribute_count < KanaLineResult::kBufferSize; ++k) {
    uint8_t c = static_cast<uint8_t>(line[k]);
    // Numbers are found here from the cells alone, independently of the reader, and the number
    // sign itself is marked too.
    if (c == '#' && k + 1 < n &&
        (in_set(line[k + 1], kFigureCells) || in_set(line[k + 1], kDigitCells))) {
      in_number = true;
    } else if (in_number && !in_set(c, kFigureCells) && !in_set(c, kDigitCells)) {
      in_number = false;
    }
    uint8_t a = c == ' ' ? 0 : kAttrLetter;
    if (in_number) a |= kAttrNumber;
    out.cell_attributes[out.attribute_count++] = a;
  }

  std::copy(text.begin(), text.end(), out.kana_text_buffer.begin());
  out.text_length = static_cast<int>(text.size());
  int free = ed.settings.cells_per_line - static_cast<int>(n);
  out.free_count = free > 0 ? free : 0;
  // The mark goes in high byte first and counts in text_length, but gets no attribute. With 80
  // bytes of text, 2 for the mark and the final NUL, the buffer needs 83 bytes.
  if (!st.no_end_marker) {
    uint16_t mark = st.line_end_mark != 0
                        ? st.line_end_mark
                        : kana::kana_units().symbol[static_cast<int>(kana::Sym::kOpenDiamond)];
    out.kana_text_buffer[out.text_length++] = static_cast<char>(mark >> 8);
    out.kana_text_buffer[out.text_length++] = static_cast<char>(mark & 0xFF);
  }
  out.kana_text_buffer[out.text_length] = '\0';
}

}  // namespace tevo
