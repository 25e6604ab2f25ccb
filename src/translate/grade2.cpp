#include "translate/grade2.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "editor/editor.h"
#include "files/data_file_header.h"
#include "translate/grade2_tables.h"
#include "translate/kana_tables.h"
#include "translate/kana_units.h"

namespace tevo {
namespace {

using namespace grade2;

// A set of cells (0x20..0x5F) as one bit a cell, made from a table's string when compiled.
struct CellSet {
  uint64_t bits = 0;
  consteval CellSet(std::string_view cells) {  // NOLINT(google-explicit-constructor)
    for (char c : cells) {
      const auto cell = static_cast<uint8_t>(c);
      if (cell < 0x20 || cell > 0x5F) throw "a cell set holds cells only";
      bits |= uint64_t{1} << (cell - 0x20);
    }
  }
  template <size_t N>
  consteval CellSet(const char (&cells)[N])  // NOLINT(google-explicit-constructor)
      : CellSet(std::string_view(cells, N - 1)) {}
};

consteval CellSet operator|(CellSet a, CellSet b) {
  a.bits |= b.bits;
  return a;
}

constexpr bool in_set(uint8_t cell, CellSet set) {
  return cell >= 0x20 && cell <= 0x5F && ((set.bits >> (cell - 0x20)) & 1) != 0;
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

// A cell gives at most a nine-letter entry and the blank of a joined word, so the reading of
// any line the document holds fits the result with its end mark and NUL. Longer strings (only
// from outside the document) stop where the result is full.
constexpr size_t kMaxBytesPerCell = 10;
constexpr size_t kLineTextLimit = KanaLineResult::kBufferSize - 3;
static_assert(kMaxBytesPerCell * static_cast<size_t>(kMaxCells) <= kLineTextLimit);

// An empty column falls back to the letter column, so callers may ask for any column without
// checking it first. The blank has no row and gives empty text.
std::string_view entry(uint8_t cell, int column) {
  if (cell < 0x21 || cell > 0x5F) return {};
  const auto& row = kContractions[cell - 0x21];
  return row[column].empty() ? row[kLetter] : row[column];
}

// The prefix and suffix stems by their first two letters: bit n of a pair's mask is stem n of
// the prefixes followed by the suffixes.
constexpr size_t kStemCount = std::size(kPrefixStems) + std::size(kSuffixStems);
static_assert(kStemCount <= 64);
static_assert(std::ranges::all_of(kPrefixStems, [](std::string_view s) { return s.size() < 32; }));
constexpr std::string_view stem(size_t n) {
  return n < std::size(kPrefixStems) ? kPrefixStems[n] : kSuffixStems[n - std::size(kPrefixStems)];
}
constexpr size_t letter_pair(char first, char second) {
  return static_cast<size_t>(first - 'A') * 26 + static_cast<size_t>(second - 'A');
}
constexpr std::array<uint64_t, 26 * 26> kStemsByLetters = [] {
  std::array<uint64_t, 26 * 26> index{};
  for (size_t n = 0; n < kStemCount; ++n)
    index[letter_pair(stem(n)[0], stem(n)[1])] |= uint64_t{1} << n;
  return index;
}();

// Letters that inside a word stand for themselves whatever their neighbours: no contraction
// there and no class that would choose another column.
constexpr CellSet kPlainInWord = []() consteval {
  std::array<char, 26> letters{};
  size_t count = 0;
  for (char c = 'A'; c <= 'Z'; ++c) {
    const auto& row = kContractions[c - 0x21];
    const std::string_view in_word = row[kInWord].empty() ? row[kLetter] : row[kInWord];
    const char small = lower(c);
    bool plain = in_word == std::string_view(&small, 1);
    for (std::string_view set : {kJoinableWords, kWholeWords, kJoinedToNext, kCommaCell,
                                 kLowerSigns, kHyphenCell, kQuoteSigns, kAlwaysInWord}) {
      if (set.find(c) != std::string_view::npos) plain = false;
    }
    if (plain) letters[count++] = c;
  }
  return CellSet(std::string_view(letters.data(), count));
}
();

// Cells that, inside a word, the reader reads by their neighbours or as signs (capital, number,
// letter sign, prefixes, brackets, quotes and the rest of the marks).
constexpr std::string_view kReadByNeighbours = ";-,#80\"^_.7'93";

// Other cells that inside a word always give their contraction there (‹]› «er», ‹?› «th»): no
// class chooses another column for them.
constexpr CellSet kContractedInWord = []() consteval {
  std::array<char, 64> cells{};
  size_t count = 0;
  for (char c = 0x21; c <= 0x5F; ++c) {
    if (is_letter(static_cast<uint8_t>(c)) || kContractions[c - 0x21][kInWord].empty() ||
        kReadByNeighbours.find(c) != std::string_view::npos) {
      continue;
    }
    bool plain = true;
    for (std::string_view set : {kJoinableWords, kWholeWords, kJoinedToNext, kCommaCell,
                                 kLowerSigns, kHyphenCell, kQuoteSigns, kAlwaysInWord}) {
      if (set.find(c) != std::string_view::npos) plain = false;
    }
    if (plain) cells[count++] = c;
  }
  return CellSet(std::string_view(cells.data(), count));
}
();

// The second cells of the short forms by their first cell: most words are known to begin with
// none before the list is read.
constexpr std::array<uint64_t, 64> kShortFormSecondCells = [] {
  std::array<uint64_t, 64> seconds{};
  for (const ShortForm& sf : kShortForms) {
    if (sf.braille.size() < 2) throw "a short form has two cells at least";
    seconds[static_cast<uint8_t>(sf.braille[0]) - 0x20] |=
        uint64_t{1} << (static_cast<uint8_t>(sf.braille[1]) - 0x20);
  }
  return seconds;
}();

// Where a reading is written: a fixed buffer, with what does not fit dropped. One bound check a
// write, no growth and no terminator kept as std::string does on every character.
struct TextOut {
  char* next;
  char* end;

  void operator+=(char c) {
    if (next != end) *next++ = c;
  }
  void operator+=(std::string_view s) { append(s); }
  // Entries are a few letters: a byte loop beats a call to memcpy.
  void append(std::string_view s) {
    for (char c : s) {
      if (next == end) return;
      *next++ = c;
    }
  }
  void append(size_t count, char c) {
    const size_t n = std::min(count, static_cast<size_t>(end - next));
    std::memset(next, c, n);
    next += n;
  }
};

class WordReader {
 public:
  // Appends the word's reading to `out`; its first `core` cells are not blanks, the rest are.
  WordReader(TranslateState& state, std::string_view word, size_t core, TextOut& out)
      : st_(state), word_(word), core_(core), out_(out) {}

  void run() {
    std::string_view cells = word_.substr(0, core_);
    if (cells.size() >= 3 &&
        std::all_of(cells.begin(), cells.end(), [](char c) { return c == '1'; })) {
      out_.append(cells.size(), '.');
    } else if (cells.size() >= 3 &&
               std::all_of(cells.begin(), cells.end(), [](char c) { return c == '3'; })) {
      out_.append(cells.size(), '-');
    } else {
      for (k_ = 0; k_ < core_; ++k_) read_cell();
      if (pending_ >= 0)
        out_ += static_cast<char>(pending_cell_);  // a prefix with nothing after it
    }
    out_.append(word_.substr(core_));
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
    uint8_t x0 = at(k_);
    // Most cells are a letter or contraction inside a word with nothing before it to change
    // it: the letter, or the contraction.
    if (!at_start_ && pending_ < 0 && !letter_sign_ && !after_prefix()) {
      if (in_set(x0, kPlainInWord)) {
        number_ended_ = false;
        const char c = capitals_ != 0 ? static_cast<char>(x0) : lower(static_cast<char>(x0));
        if (capitals_ == 1) capitals_ = 0;
        out_ += c;
        return;
      }
      if (in_set(x0, kContractedInWord)) {
        number_ended_ = false;
        write(kContractions[x0 - 0x21][kInWord]);
        return;
      }
    }
    uint8_t x1 = at(k_ + 1), x2 = x1 == 0 ? 0 : at(k_ + 2);
    if (at_start_) {
      word_begin_ = k_;
      prefix_ends_ = prefix_ends(cells_from(k_));
    }
    after_number_ = std::exchange(number_ended_, false);
    if (at_start_ && x0 == ';') {
      letter_sign_ = true;
      return;
    }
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
    // «to» and «by» join a word that begins with «com» (‹6-PLY›), and a capital sign after ‹0›
    // starts the joined word (‹0,JOHN›): neither ends the word.
    const bool joins_com = at_start_ && in_set(x0, kJoinedToNext) && x1 == '-' && is_letter(x2);
    const bool capital_after = x2 == ',' || is_letter(x2);
    const auto word_end_after_next = [&] {
      return x2 == '0' || x2 == '3' || x2 == ' ' || x2 == 0 ||
             (k_ + 2 < core_ && punctuation_only(cells_from(k_ + 2)));
    };
    at_end_ = x1 == 0 || x1 == ' ' || x1 == '\'' || (x1 == '-' && x0 != ',' && !joins_com) ||
              (x0 == '7' && x1 == '\'') || (x0 == '0' && x1 == ',' && !capital_after) ||
              (x0 != '#' && in_set(x1, "4018732") && word_end_after_next()) ||
              // A one-letter word before the exclamation mark: ‹X6› «it!» (‹O6› stays «off»).
              (at_start_ && x1 == '6' && is_letter(x0) &&
               !kContractions[x0 - 0x21][kWholeWord].empty() && word_end_after_next());
    // The end of the line counts as a blank after the next cell.
    final_ok_ = !at_end_ && !at_start_ && (x2 == 0 || in_set(x2, kFinalCells));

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
        if (x1 == '/') {
          // The slash: a new word, with its own capitals, follows (‹,,&_/,,OR›).
          out_ += '/';
          ++k_;
          at_start_ = true;
          return;
        }
        return set_pending(kAfterDots456);
      case ';':
        return set_pending(kAfterDots56);
      case '.':
        // Inside a word ‹.› before a final-letter cell is that contraction even where the word
        // goes on (‹C.TRY› «country»): a full stop there is ‹4›.
        if (final_ok_ || word_.substr(k_ + 1, core_ - k_ - 1).find(',') != std::string_view::npos ||
            (!at_start_ && is_letter(x1) && !kContractions[x1 - 0x21][kAfterDots46].empty())) {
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
    if (x0 == '7' && !at_start_ && !at_end_ && !carry.paren_open && (x1 == ';' || after_number_)) {
      // An opening parenthesis inside a word, where «gg» cannot stand: before the letter sign
      // (‹LIC5SE7;S7›) or after a number (‹#D7A7›).
      out_ += '(';
      carry.paren_open = true;
      at_start_ = true;
      return true;
    }
    if (x0 == '7' && !at_start_ && at_end_ && label_before()) {
      // A list label: ‹A7› «a)», ‹;B7› «b)», ‹#C7› «3)».
      out_ += ')';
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
    if (at_start_ || letter_sign_) {
      capitals_ = capitals_ == 0 ? 1 : 2;
      return;
    }
    if ((final_ok_ || !at_end_) && is_cell(x1) && x1 > 0x20 &&
        !kContractions[x1 - 0x21][kAfterDot6].empty()) {
      return set_pending(kAfterDot6);
    }
    if (is_letter(x1)) {
      // A capital inside a word: ‹,MC,DONALD›, ‹I,PH"O›.
      capitals_ = 1;
      return;
    }
    general();
  }

  bool number(uint8_t x1) {
    bool figures = x1 >= '0' && x1 <= '9';
    bool digits = x1 >= 'A' && x1 <= 'J';
    if (!figures && !digits) return false;
    if (figures) out_ += '_';
    const CellSet set = figures ? CellSet(kFigureCells) : CellSet(kDigitCells);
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
    number_ended_ = true;
    return true;
  }

  // Writes s with the capitals in force.
  void write(std::string_view s) {
    if (capitals_ == 0) {
      out_.append(s);
      return;
    }
    for (size_t j = 0; j < s.size(); ++j) {
      char c = s[j];
      if (capitals_ == 2 || (capitals_ == 1 && j == 0)) c = upper(c);
      out_ += c;
    }
    if (capitals_ == 1 && !s.empty()) capitals_ = 0;
  }

  // The cells of the word from `from` on, without its trailing blanks.
  std::string_view cells_from(size_t from) const {
    return from < core_ ? word_.substr(from, core_ - from) : std::string_view{};
  }

  static bool marks_only(std::string_view cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](char c) { return in_set(static_cast<uint8_t>(c), kAfterShortForm); });
  }

  static bool punctuation_only(std::string_view cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](char c) { return in_set(static_cast<uint8_t>(c), kPunctuationCells); });
  }

  // What may follow a short form read as part of a word: nothing, a mark or final-letter cell,
  // or one of the endings (‹QKLY› «quickly»), then marks.
  static bool ending_fits(std::string_view rest) {
    if (rest.empty() || in_set(static_cast<uint8_t>(rest[0]), kAfterShortForm)) return true;
    for (std::string_view ending : kShortFormEndings) {
      if (rest.substr(0, ending.size()) == ending && marks_only(rest.substr(ending.size())))
        return true;
    }
    for (std::string_view stem : kSuffixStems) {
      if (stem.back() == ' ') {
        if (rest == stem.substr(0, stem.size() - 1)) return true;
      } else if (rest.substr(0, stem.size()) == stem && marks_only(rest.substr(stem.size()))) {
        return true;
      }
    }
    return false;
  }

  // What may stand before a short form inside a word: one of the prefixes (‹UNFRLY›). Bit n
  // is set where the first n cells of `cells` are one.
  static uint32_t prefix_ends(std::string_view cells) {
    if (cells.size() < 2 || !is_letter(static_cast<uint8_t>(cells[0])) ||
        !is_letter(static_cast<uint8_t>(cells[1]))) {
      return 0;
    }
    constexpr uint64_t kPrefixes = (uint64_t{1} << std::size(kPrefixStems)) - 1;
    uint32_t ends = 0;
    for (uint64_t m = kStemsByLetters[letter_pair(cells[0], cells[1])] & kPrefixes; m != 0;
         m &= m - 1) {
      const std::string_view s = stem(static_cast<size_t>(std::countr_zero(m)));
      if (cells.substr(0, s.size()) == s) ends |= uint32_t{1} << s.size();
    }
    return ends;
  }

  // Before ‹7›: one letter, a letter-signed word or a number, as list labels are.
  bool label_before() const {
    std::string_view before = word_.substr(word_begin_, k_ - word_begin_);
    if (before.empty()) return false;
    return (before.size() == 1 && is_letter(static_cast<uint8_t>(before[0]))) || letter_sign_ ||
           before[0] == '#';
  }

  bool after_prefix() const {
    return k_ - word_begin_ < 32 && ((prefix_ends_ >> (k_ - word_begin_)) & 1) != 0;
  }

  struct Found {
    const ShortForm* form = nullptr;
    char ending = 0;  // a letter added to a whole-word form: ‹RCVD› «received»
  };

  // The short form that starts at the current cell, when one may be read here: the word
  // (after its prefix and ending are set apart) must be the short form itself; otherwise its
  // letters stand (‹PUBLICLY›, ‹TE*NOLOGICAL›).
  Found short_form() const {
    // Inside a word only after a prefix (and never a whole-word form): known before any form
    // is tried.
    if (!at_start_ && !after_prefix()) return {};
    uint8_t x0 = at(k_);
    if (x0 <= 0x20 || x0 > 0x5F) return {};
    const uint8_t x1 = at(k_ + 1);
    if (!is_cell(x1) || ((kShortFormSecondCells[x0 - 0x20] >> (x1 - 0x20)) & 1) == 0) return {};
    const auto& index = st_.short_forms;
    int first = index.first[x0 - 0x20], count = index.count[x0 - 0x20];
    std::string_view here = cells_from(k_);
    for (int r = first + count - 1; r >= first; --r) {
      const ShortForm& sf = kShortForms[r];
      if (here.size() < sf.braille.size() || here[sf.braille.size() - 1] != sf.braille.back() ||
          here.substr(0, sf.braille.size()) != sf.braille) {
        continue;
      }
      std::string_view rest = here.substr(sf.braille.size());
      if (sf.word_class >= 3) {
        // Only as the whole word, though marks may follow it: ‹TM40› is «tomorrow."», ‹TD'S›
        // «today's». A verb ending in «e» takes «d», «s» or «r»: ‹RCVD›, ‹DCLS›.
        if (!at_start_) return {};
        if (marks_only(rest)) return {&sf, 0};
        if (sf.word.back() == 'e' && !rest.empty() && in_set(rest[0], "DSR") &&
            marks_only(rest.substr(1))) {
          return {&sf, rest[0]};
        }
        return {};
      }
      if (!ending_fits(rest)) return {};
      return {&sf, 0};
    }
    return {};
  }

  void general() {
    uint8_t x0 = at(k_), x1 = at(k_ + 1);
    // After the letter sign the rest of the word is plain letters: no short forms.
    if (pending_ < 3 && at_start_ && !letter_sign_ && x0 == '9' && x1 == '6' &&
        !punctuation_only(cells_from(k_ + 2))) {
      // «into» joined to the next word, as it nearly always is: ‹96!› «into the».
      write("into");
      out_ += ' ';
      ++k_;
      pending_ = -1;
      return;
    }
    // Inside a word a short form stands only after a prefix, which short_form() asks first.
    if (pending_ < 3 && !letter_sign_) {
      if (Found found = short_form(); found.form != nullptr) {
        write(found.form->word);
        k_ += found.form->braille.size() - 1;
        if (found.ending != 0) {
          const char ending = lower(found.ending);
          write(std::string_view(&ending, 1));
          ++k_;
        }
        at_start_ = false;
        pending_ = -1;
        return;
      }
    }
    int column;
    if (pending_ >= 3) {
      column = pending_;
    } else {
      column = at_start_ && at_end_ ? kWholeWord : kInWord;
      if (in_set(x0, kWholeWords)) column = kWholeWord;
      if (in_set(x0, kCommaCell)) column = at_start_ || at_end_ ? kLetter : kInWord;
      if (in_set(x0, kLowerSigns)) {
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
    if (letter_sign_ && !is_letter(x0) && !entry(x0, kLetter).empty()) {
      // Punctuation after letters: ‹;S71› «s),».
      out_ += entry(x0, kLetter);
    } else if (letter_sign_) {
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
  size_t word_begin_ = 0;     // where the word (or its part after a hyphen or a joined word) began
  uint32_t prefix_ends_ = 0;  // the prefixes the word begins with, as prefix_ends() gives them
  TextOut& out_;
  bool at_start_ = true;
  bool at_end_ = false;
  bool letter_sign_ = false;
  int capitals_ = 0;  // 1 one capital, 2 the whole word
  int pending_ = -1;  // column chosen by a prefix cell
  uint8_t pending_cell_ = 0;
  bool final_ok_ = false;
  bool join_next_ = false;
  bool number_ended_ = false;  // the cell just read ended a number
  bool after_number_ = false;  // the cell before this one ended a number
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
  std::string out(kMaxBytesPerCell * word.size(), '\0');
  TextOut text{out.data(), out.data() + out.size()};
  const size_t core = std::min(word.find(' '), word.size());
  WordReader(state, word, core, text).run();
  out.resize(static_cast<size_t>(text.next - out.data()));
  return out;
}

void translate_grade2_line(Editor& ed, std::string_view line) {
  TranslateState& st = ed.translate;
  KanaLineResult& out = st.result;
  // What the last line left beyond this one's text and attributes is cleared at the end, not
  // the whole buffers first.
  const int last_text = out.text_length, last_attributes = out.attribute_count;
  out.text_length = out.attribute_count = out.fill_count = out.free_count = 0;
  size_t n = 0;
  while (n < line.size() && is_cell(static_cast<uint8_t>(line[n]))) ++n;
  line = line.substr(0, n);

  if (!st.short_forms.built) build_short_form_index(st);
  // The reading goes straight into the result; what passes the limit is dropped.
  char* const begin = out.kana_text_buffer.data();
  TextOut text{begin, begin + kLineTextLimit};
  for (size_t p = 0; p < n && text.next != text.end;) {
    size_t q = p;
    while (q < n && line[q] != ' ') ++q;
    const size_t core = q - p;
    while (q < n && line[q] == ' ') ++q;
    WordReader(st, line.substr(p, q - p), core, text).run();
    p = q;
  }

  // One attribute byte per cell: every cell is read as English, the cells of a number also as
  // number.
  constexpr CellSet kNumberCells = CellSet(kFigureCells) | CellSet(kDigitCells);
  bool in_number = false;
  const size_t attributes = std::min(n, static_cast<size_t>(KanaLineResult::kBufferSize));
  for (size_t k = 0; k < attributes; ++k) {
    const auto c = static_cast<uint8_t>(line[k]);
    if (c == '#' && k + 1 < n && in_set(line[k + 1], kNumberCells)) {
      in_number = true;
    } else if (in_number && !in_set(c, kNumberCells)) {
      in_number = false;
    }
    uint8_t a = c == ' ' ? 0 : kAttrLetter;
    if (in_number) a |= kAttrNumber;
    out.cell_attributes[k] = a;
  }
  out.attribute_count = static_cast<int>(attributes);

  out.text_length = static_cast<int>(text.next - begin);
  int free = ed.settings.cells_per_line - static_cast<int>(n);
  out.free_count = free > 0 ? free : 0;
  if (!st.no_end_marker) {
    uint16_t mark = st.line_end_mark != 0
                        ? st.line_end_mark
                        : kana::kana_units().symbol[static_cast<int>(kana::Sym::kOpenDiamond)];
    out.kana_text_buffer[out.text_length++] = static_cast<char>(mark >> 8);
    out.kana_text_buffer[out.text_length++] = static_cast<char>(mark & 0xFF);
  }
  out.kana_text_buffer[out.text_length] = '\0';
  if (last_text > out.text_length)
    std::fill(out.kana_text_buffer.begin() + out.text_length,
              out.kana_text_buffer.begin() + last_text + 1, '\0');
  if (last_attributes > out.attribute_count)
    std::fill(out.cell_attributes.begin() + out.attribute_count,
              out.cell_attributes.begin() + last_attributes, uint8_t{0});
}

}  // namespace tevo
