/*
 * Turns one line of braille cells into two-byte text with attributes beside it.
 * back_translate_line builds a Reader for the line; its loop sends cells through a table to a
 * rule, which looks at the neighbouring cells, writes its output and skips any further cells it
 * used. What outlasts a line, such as letter mode and open brackets, lives in the carry of
 * TranslateState, so lines have to be translated in reading order after reset_back_translation.
 * The Reader's own flags last for one line. finish_line then pads the text and sets the end mark.
 */
#include "translate/back_translate.h"

#include <cstring>

#include "editor/editor.h"
#include "files/file_purposes.h"
#include "translate/grade2.h"
#include "translate/kana_tables.h"
#include "translate/kana_units.h"

namespace tevo {
namespace {

using kana::Sym;

// Half-width codes that are never letters, as a lookup by code.
constexpr std::array<bool, 256> kNonLetterCode = [] {
  std::array<bool, 256> t{};
  // Only half-width kana codes can be set; for ASCII codes the entry stays false.
  for (int c = 0xA1; c <= 0xDF; ++c)
    t[c] = kana::code_in(static_cast<uint8_t>(c), kana::kNonLetterKana);
  return t;
}();

// The first combination of each prefix cell with each next cell (both 20h..5Fh), or -1: the
// reader looks a pair up instead of passing over the whole list at every sign.
constexpr auto kCombinationByCells = [] {
  std::array<std::array<int16_t, 64>, 64> t{};
  for (auto& row : t) row.fill(-1);
  for (int next = 0; next < 64; ++next) {
    const uint8_t code = kana::kReadingCodes[next];
    // Runs downwards so that the first of several equal entries is written last and stays: with
    // matches at 40 and 3, the table keeps 3.
    for (int k = kana::kCombinationCount - 1; k >= 0; --k) {
      const auto& comb = kana::kCombinations[k];
      const auto prefix = static_cast<uint8_t>(comb.prefix);
      if (prefix < 0x20 || prefix > 0x5F || kana::reading_code_of(comb.kana) != code) continue;
      t[prefix - 0x20][next] = static_cast<int16_t>(k);
    }
  }
  return t;
}();

constexpr bool in_set(uint8_t cell, std::string_view set) {
  // 0 is what `at` gives outside the line, so it belongs to no set.
  return cell != 0 && set.find(static_cast<char>(cell)) != std::string_view::npos;
}
constexpr bool is_upper(uint8_t cell) {
  return cell >= 'A' && cell <= 'Z';
}
// Digits are the cells A to J, for 1 to 9 and then 0; is_figure is about the cells that carry the
// ASCII digits themselves.
constexpr bool is_digit_cell(uint8_t cell) {
  return cell >= 'A' && cell <= 'J';
}
constexpr bool is_figure(uint8_t cell) {
  return cell >= '0' && cell <= '9';
}
constexpr bool blank_or_end(uint8_t cell) {
  return cell == ' ' || cell == 0;
}
constexpr bool is_cell(uint8_t b) {
  return b >= 0x20 && b <= 0x5F;
}

// Kana whose voiced form is the next unit (か..と, は..ほ) and semi-voiced the one after (は..ほ).
constexpr bool voiceable(uint8_t code) {
  return (code >= 0xB6 && code <= 0xC4) || (code >= 0xCA && code <= 0xCE);
}
constexpr bool semi_voiceable(uint8_t code) {
  return code >= 0xCA && code <= 0xCE;
}

// What the cells before make of the next kana: its voiced or semi-voiced form after the sign, or
// digits after the number sign until a cell that is no part of a number.
enum class KanaState : uint8_t { plain, voiced, semi_voiced, number };

// Output purposes that leave out the line-end fill.
constexpr bool leaves_out_line_end_fill(FilePurpose purpose) {
  return purpose == FilePurpose::printing || purpose == FilePurpose::kana_text ||
         purpose == FilePurpose::search;
}

// Text bytes a line may fill, leaving room for the end mark and the NUL.
constexpr int kTextLimit = KanaLineResult::kBufferSize - 3;

// Reads one line and is then done with. It keeps references to the settings and the state and a
// view of the line, so all three must outlive it. Rules write one attribute for a cell they take,
// even where its text is left out, and a new rule has to keep that balance.
class Reader {
 public:
  Reader(const Settings& settings, TranslateState& state, std::string_view line)
      : units_(kana::kana_units()),
        settings_(settings),
        state_(state),
        carry_(state.carry),
        result_(state.result) {
    size_t n = 0;
    while (n < line.size() && is_cell(static_cast<uint8_t>(line[n]))) ++n;
    // All cells left are 20h to 5Fh, which lets read_by_rule index its 64 entries without a check;
    // anything after the first other byte is ignored.
    line_ = line.substr(0, n);
    japanese_english_ = is_japanese_english(settings.view());
    ink_only_ = is_ink_only(settings.translation_mode());  // braille_kana reads as mixed
    grade2_ = settings.grade2() != Grade2Mode::off;
    plain_kana_ = !grade2_ && !ink_only_;
    cells_per_line_ = settings.cells_per_line;
    free_cells_ = cells_per_line_;
  }

  using Rule = void (Reader::*)();
  struct CellRule {
    char cell;
    Rule rule;
  };
  // The cells read by a rule of their own, beside the reading codes.
  static constexpr std::array<CellRule, 26> cell_rules() {
    return {{
        {' ', &Reader::blank},
        {'6', &Reader::exclamation},
        {'#', &Reader::number_sign},
        {'8', &Reader::foreign_quote},
        {'7', &Reader::parenthesis},
        {';', &Reader::foreign_letter_sign},
        {'3', &Reader::dash_mark},
        {'5', &Reader::greater_or_prefix},
        {'^', &Reader::prefix},
        {'@', &Reader::prefix},
        {'.', &Reader::prefix},
        {'4', &Reader::prefix},
        {'_', &Reader::special_prefix},
        {'2', &Reader::brace_mark},
        {'-', &Reader::hook_mark},
        {'9', &Reader::wo_mark},
        {'1', &Reader::small_tsu},
        {'[', &Reader::ko_mark},
        {'/', &Reader::ya_mark},
        {'\'', &Reader::wa_mark},
        {'0', &Reader::n_mark},
        {'"', &Reader::voiced_sign},
        {',', &Reader::semi_voiced_sign},
        {'&', &Reader::ampersand},
        {'W', &Reader::w_cell},
        {'R', &Reader::r_cell},
    }};
  }
  // The rule of each cell 20h..5Fh.
  static constexpr std::array<Rule, 64> rule_by_cell() {
    std::array<Rule, 64> table{};
    table.fill(&Reader::read_generic);
    for (const CellRule& r : cell_rules()) table[static_cast<size_t>(r.cell - 0x20)] = r.rule;
    return table;
  }

  void run() {
    result_ = KanaLineResult{};
    // A Japanese-English view carries letter mode over from the line before; other readings start
    // without it, and grade 2 starts with it.
    if (!japanese_english_ && !grade2_) carry_.letter_mode = false;
    if (grade2_) carry_.letter_mode = true;
    // The loop itself steps over the cell just read, so a rule calls consume only for the cells
    // beyond its first.
    for (position_ = 0; position_ < static_cast<int>(line_.size()); ++position_) {
      // Cleared for each cell so that a ［ cannot swallow the output of a later one.
      sign_replaced_ = false;
      read_cell();
    }
    finish_line();
  }

 private:
  // ---- looking at the line ----
  uint8_t at(int k) const {
    // Positions outside the line give 0, which matches no cell, so rules look ahead and back
    // without testing the ends.
    int j = position_ + k;
    if (j < 0 || j >= static_cast<int>(line_.size())) return 0;
    return static_cast<uint8_t>(line_[j]);
  }
  uint8_t previous_cell() const { return at(-1); }
  bool next_is(int from, std::string_view cells) const {
    for (size_t k = 0; k < cells.size(); ++k) {
      if (at(from + static_cast<int>(k)) != static_cast<uint8_t>(cells[k])) return false;
    }
    return true;
  }
  // True by position (nothing written yet, or a blank before) or by the flag that opening brackets
  // set. Clearing word_start_ therefore does not make it false right after a blank.
  bool word_start() const { return units_written_ == 0 || previous_cell() == ' ' || word_start_; }
  bool letters() const { return carry_.letter_mode || carry_.foreign_passage; }
  bool numbers() const { return kana_state_ == KanaState::number; }
  void consume(int n) { position_ += n; }

  // ---- output ----
  uint8_t attribute_bits() const {
    // Taken from the state at the moment of writing, so whether a rule changes the state before or
    // after its output decides the bits: foreign_quote and n_mark write the passage's quote cell
    // first and change the passage flag after it.
    uint8_t a = 0;
    if (carry_.letter_mode || carry_.english_word || carry_.foreign_passage) a |= kAttrLetter;
    if (numbers()) a |= kAttrNumber;
    return a;
  }
  void put_attribute(uint8_t a) {
    if (result_.attribute_count < KanaLineResult::kBufferSize) {
      result_.cell_attributes[result_.attribute_count++] = a;
    }
  }
  void put_text(uint16_t u) {
    // A unit that no longer fits is dropped whole, and the counters stay as they are.
    if (result_.text_length + 2 > kTextLimit) return;
    result_.kana_text_buffer[result_.text_length++] = static_cast<char>(u >> 8);
    result_.kana_text_buffer[result_.text_length++] = static_cast<char>(u & 0xFF);
    ++units_written_;
    --free_cells_;
  }
  // A ［ written for the foreign-letter sign stands in for the sign itself.
  bool take_replaced() {
    if (!sign_replaced_) return false;
    sign_replaced_ = false;
    return true;
  }
  void unit(uint16_t u, uint8_t extra = 0) {
    if (take_replaced()) return;
    put_text(u);
    put_attribute(attribute_bits() | extra);
  }
  void symbol(Sym s) { unit(units_.symbol[static_cast<int>(s)]); }
  // A symbol written out for each of two cells that read as one pair.
  void doubled_symbol(Sym s) {
    symbol(s);
    consume(1);
    symbol(s);
  }
  // A literal cell is shown as braille in every mode; an indicator is left out of the text when
  // only ink print is wanted, but still adds its attribute. In grade 2, output of a cell other
  // than ',' ends the capitals, so the capital sign can be written without cancelling itself.
  void cell_unit(uint8_t cell, bool literal) {
    if (take_replaced()) return;
    uint8_t extra = 0;
    if (literal && mark_next_unreadable_) extra = kAttrUnreadable;
    if (literal) mark_next_unreadable_ = false;
    if (grade2_ && cell != ',') capital_letter_ = capital_word_ = false;
    if (literal || !ink_only_) put_text(kana::braille_unit(cell));
    put_attribute(attribute_bits() | extra);
  }
  void indicator(uint8_t cell) { cell_unit(cell, false); }
  void sign() { indicator(at(0)); }
  // The next cell goes out as an indicator too.
  void next_as_indicator() {
    consume(1);
    sign();
  }
  // The sign cell goes out as an indicator and the cell after it reads as the symbol.
  void sign_and_symbol(Sym s) {
    sign();
    consume(1);
    symbol(s);
  }
  void literal(uint8_t cell) { cell_unit(cell, true); }
  void literal_cell() { literal(at(0)); }
  void marked_literal() {
    mark_next_unreadable_ = true;
    literal_cell();
  }
  // Covers the current cell and `n` more, n + 1 in all. The mark is set again for each cell
  // because cell_unit clears it.
  void literal_run(int n, bool marked = false) {
    bool mark = marked || mark_next_unreadable_;
    for (int k = 0; k <= n; ++k) {
      mark_next_unreadable_ = mark;
      literal(at(k));
    }
    mark_next_unreadable_ = false;
    consume(n);
  }
  void end_letters_if_plain() {
    if (plain_kana_) carry_.letter_mode = false;
  }
  uint16_t unit_for_code(uint8_t code) const {
    if (code >= 0xA1 && code <= 0xDF) return units_.hiragana[code - 0xA1];
    if (code >= 0x20 && code <= 0x7E) return units_.full_width[code - 0x20];
    // Codes outside both ranges, 0 among them, become an empty cell.
    return kana::braille_unit(' ');
  }

  // The general output of one reading code for the current cell.
  void generic(uint8_t code, bool from_cell = true) {
    // A kana-only code in letter mode has no letter to show, so the cell stays braille and letter
    // mode goes on.
    if (carry_.letter_mode && kNonLetterCode[code]) {
      capital_letter_ = false;
      literal_cell();
      return;
    }
    if (from_cell && numbers()) {
      // Inside a number the cell replaces the code that was passed: C gives '1' + 2 = '3', J gives
      // '0', any other cell its own code. Rules that chose a code themselves pass from_cell as
      // false to keep it.
      uint8_t cell = at(0);
      code = cell == 'J'           ? '0'
             : is_digit_cell(cell) ? static_cast<uint8_t>('1' + cell - 'A')
                                   : cell;
    }
    uint16_t u = unit_for_code(code);
    if (kana::is_kana_unit(u)) {
      // A kana ends the letters, except in grade 2, where letters win and the cell stays braille.
      if (grade2_ && letters()) {
        literal_cell();
        return;
      }
      carry_.foreign_passage = carry_.letter_mode = carry_.english_word = false;
    }
    word_start_ = false;
    // Saved before the reset below, because a voiced or semi-voiced sign counts for one kana only;
    // a number goes on.
    const KanaState voicing = kana_state_;
    if (kana_state_ == KanaState::plain) capital_letter_ = false;
    if (kana_state_ != KanaState::number) kana_state_ = KanaState::plain;
    // As an example, は at 82CDh becomes ば at 82CEh or ぱ at 82CFh.
    const bool voiced = voicing == KanaState::voiced;
    if ((voiced || voicing == KanaState::semi_voiced) && !grade2_ && kana::is_kana_unit(u)) {
      if (settings_.cellwise_kana) {
        // The sign was skipped without output by `voice`, so the kana and its mark fill the two
        // cells.
        unit(u);
        symbol(voiced ? Sym::kVoicedMark : Sym::kSemiVoicedMark);
        return;
      }
      // The voiced form is the unit after the kana, the semi-voiced one the unit after that.
      if (voiced ? voiceable(code) : semi_voiceable(code))
        u = static_cast<uint16_t>(u + (voiced ? 1 : 2));
    }
    if (u == units_.full_width[0] && settings_.grid() != CellGrid::off) u = kana::braille_unit(' ');
    unit(u);
  }
  void generic_symbol(Sym s) { generic_unit(units_.symbol[static_cast<int>(s)]); }
  // The general output of a unit chosen by a rule (no reading code behind it).
  void generic_unit(uint16_t u) {
    if (kana::is_kana_unit(u))
      carry_.foreign_passage = carry_.letter_mode = carry_.english_word = false;
    word_start_ = false;
    if (kana_state_ == KanaState::plain) capital_letter_ = false;
    if (kana_state_ != KanaState::number) kana_state_ = KanaState::plain;
    unit(u);
  }

  // ---- combinations of a prefix and a kana ----
  int combination(uint8_t prefix, uint8_t next_cell) const {
    // A next cell of 0, past the line end, must not index the table.
    if (!is_cell(next_cell)) return -1;
    if (grade2_ && letters() && japanese_english_) return -1;
    if (!is_cell(prefix)) return -1;
    const int k = kCombinationByCells[prefix - 0x20][next_cell - 0x20];
    const uint8_t code = kana::kReadingCodes[next_cell - 0x20];
    if (k >= 0 && prefix == '"' && code == 0xB3 && settings_.cellwise_kana)
      return -1;  // ウ with the voiced sign
    return k;
  }
  void pair(int k) {
    const auto& u = units_.combination[k];
    word_start_ = false;
    // Both cases answer for two cells: a single unit leaves the prefix cell as an indicator, a
    // double one gives each cell a unit.
    if (u[1] == 0) {
      indicator(at(0));
      if (kana::is_kana_unit(u[0]))
        carry_.foreign_passage = carry_.letter_mode = carry_.english_word = false;
      unit(u[0]);
    } else {
      carry_.foreign_passage = carry_.letter_mode = carry_.english_word = false;
      unit(u[0]);
      unit(u[1]);
    }
    kana_state_ = KanaState::plain;
    consume(1);
  }
  bool try_pair() {
    int k = combination(at(0), at(1));
    if (k < 0) return false;
    pair(k);
    return true;
  }

  // ---- the voiced and semi-voiced signs before a kana ----
  void voice(KanaState state) {
    if (carry_.letter_mode) {  // the next cell reads as a letter
      sign();
      return;
    }
    // Read by generic at the next cell, or just below when the kana is written cell by cell.
    kana_state_ = state;
    // In a foreign passage a letter cell after the sign still reads as a letter, and only a kana
    // takes the mark beside it.
    uint8_t next = reading_code(at(1));
    if (!settings_.cellwise_kana || grade2_ || next < 0xA1) {
      sign();
      return;
    }
    consume(1);  // the sign and its kana read together
    generic(next);
  }

  uint8_t reading_code(uint8_t cell) {
    if (letters() && is_upper(cell)) {
      // A letter is small unless a capital sign came before: C reads 'c', or 'C' while either
      // capital flag is set.
      return capital_letter_ || capital_word_ ? cell : static_cast<uint8_t>(cell - 'A' + 'a');
    }
    return is_cell(cell) ? kana::kReadingCodes[cell - 0x20] : 0;  // 0 past the line end
  }

  // ---- the main loop ----
  void read_cell() {
    uint8_t x0 = at(0);
    // The order matters: a number ends first, so that its cell can still be Greek or read by an
    // ordinary rule; number_mark sees only cells that may belong to a number.
    if (numbers() && !in_set(x0, kana::kNumberCells)) kana_state_ = KanaState::plain;
    if (carry_.letter_mode && !grade2_ && !carry_.foreign_passage && (x0 == '@' || x0 == '.') &&
        greek())
      return;
    if (numbers() && number_mark()) return;
    read_by_rule();
  }

  bool greek() {
    // The place of the second cell in kGreekCells is the index into both letter tables; '.' in
    // front picks the capital one.
    size_t k = kana::kGreekCells.find(static_cast<char>(at(1)));
    if (at(1) == 0 || k == std::string_view::npos) return false;
    bool capital = at(0) == '.';
    sign();
    consume(1);
    word_start_ = false;
    unit(capital ? units_.greek_capital[k] : units_.greek_small[k]);
    return true;
  }

  // Returns true when it wrote the cell. On false the cell goes on to its ordinary rule, and the
  // number may already have been ended for that.
  bool number_mark() {
    uint8_t x0 = at(0), x1 = at(1), x2 = at(2);
    switch (x0) {
      case '3':
        // The '#' that follows starts the next number by itself, so the number ends here.
        if (x1 == '3' && x2 == '#') {
          doubled_symbol(Sym::kEquals);
          kana_state_ = KanaState::plain;
          return true;
        }
        // The number goes on: #AB3CJ reads 12：30.
        symbol(Sym::kColon);
        return true;
      case '4':
        symbol(Sym::kPoint);
        kana_state_ = KanaState::plain;
        return true;
      case '1':
        // Between digits it is a decimal point, and the number goes on: #A1B reads 1.2.
        if (is_digit_cell(x1) && !grade2_) {
          symbol(Sym::kPoint);
          return true;
        }
        kana_state_ = KanaState::plain;
        return false;
      case '5':
      case '9':
      case '*':
        // These are operators only in front of another number: with no '#' next, the number ends
        // and the cell is read by its ordinary rule.
        if (x1 == '#') symbol(x0 == '5' ? Sym::kPlus : x0 == '9' ? Sym::kMinus : Sym::kTimes);
        kana_state_ = KanaState::plain;
        return x1 == '#';
      case '/':
        if (x1 == '/' && x2 == '#') {
          doubled_symbol(Sym::kDivide);
          kana_state_ = KanaState::plain;
          return true;
        }
        if (x1 == '#') symbol(Sym::kSlash);
        kana_state_ = KanaState::plain;
        return x1 == '#';
      case '\'':
        // Three digit cells must follow, so #A'JJJ reads 1,000.
        if (is_digit_cell(x1) && is_digit_cell(x2) && is_digit_cell(at(3))) {
          symbol(Sym::kComma);
          return true;
        }
        kana_state_ = KanaState::plain;
        return false;
      default:
        return false;
    }
  }

  // Reads the cell by its own rule (see cell_rules); every other cell by its reading code.
  void read_by_rule();
  void read_generic() { generic(reading_code(at(0))); }
  // ‹55› is ＞; ‹5› alone a prefix.
  void greater_or_prefix() {
    if (at(1) == '5') return sign_and_symbol(Sym::kGreater);
    prefix();
  }
  // Cell sequences that have no reading and stay braille.
  void ampersand() {
    if (next_is(1, "XY")) return literal_run(2);
    read_generic();
  }
  void w_cell() {
    // Only while the cell would read as kana; with letters it is a plain letter.
    if (reading_code(at(0)) >= 0xA1 && (next_is(1, "==R") || next_is(1, "RWR"))) {
      return literal_run(3);
    }
    read_generic();
  }
  void r_cell() {
    if (reading_code(at(0)) >= 0xA1 &&
        (next_is(1, "WRW") || next_is(1, "33W") || next_is(1, "O[W"))) {
      return literal_run(3);
    }
    read_generic();
  }

  void blank() {
    if (!grade2_) {
      if (japanese_english_) {
        // Letter mode set for one English word ends at the blank; letter mode from other sources
        // lasts.
        if (carry_.english_word) carry_.english_word = carry_.letter_mode = false;
      } else {
        carry_.letter_mode = false;
      }
    }
    capital_letter_ = capital_word_ = square_open_ = false;
    // Two blanks in a row or the end of the line close it in the Japanese-English view as well.
    if (!grade2_ && blank_or_end(at(1))) carry_.letter_mode = false;
    kana_state_ = KanaState::plain;
    generic(' ', false);
  }

  void exclamation() {
    if (grade2_ && word_start()) return literal_cell();
    // A period cell after it keeps letter mode on.
    if (japanese_english_ && !grade2_ && at(1) != '4') carry_.letter_mode = false;
    generic('!', false);
  }

  void number_sign() {
    uint8_t x1 = at(1);
    // Cells 0 to 9 after the sign keep their own figures: #12 gives ＿１２.
    if (is_figure(x1)) {
      symbol(Sym::kUnderscore);
      while (is_figure(at(1))) {
        consume(1);
        unit(units_.full_width[at(0) - 0x20]);
      }
      return;
    }
    // Inside a running number the sign separates two numbers, and the number state stays on.
    if (numbers() && is_digit_cell(x1)) return symbol(Sym::kIdeoComma);
    if (is_digit_cell(x1) || x1 == '\'') {
      kana_state_ = KanaState::number;
      if (!grade2_ && !japanese_english_) carry_.letter_mode = carry_.foreign_passage = false;
      sign();
      if (x1 == '\'') {
        consume(1);
        symbol(Sym::kApostrophe);
      }
      return;
    }
    marked_literal();
  }

  void foreign_quote() {
    uint8_t x1 = at(1);
    if (grade2_ && word_start() && blank_or_end(x1)) return literal_cell();
    // Opening a foreign passage takes precedence; n_mark closes it. The passage outlasts the line,
    // since it sits in the carry.
    if (!carry_.foreign_passage && word_start() && x1 != ' ') {
      literal_cell();
      carry_.foreign_passage = true;
      carry_.english_quote_open = false;
      return;
    }
    if (!letters()) return marked_literal();
    if (x1 == '0' || x1 == '4' || blank_or_end(x1)) {
      if (japanese_english_ && !grade2_ && x1 != '4') carry_.letter_mode = false;
      return generic('?', false);
    }
    // One English quotation at a time: a second opening before n_mark has closed the first is
    // shown as unreadable.
    if (carry_.english_quote_open) return marked_literal();
    symbol(Sym::kOpenQuote);
    carry_.english_quote_open = true;
  }

  void parenthesis() {
    uint8_t x1 = at(1);
    if (grade2_ || letters()) {
      // Closes the bracket that semi_voiced_sign noted when it saw ',7'.
      if (carry_.paren_after_capital && x1 == '\'') {
        carry_.paren_after_capital = false;
        sign();
        next_as_indicator();
        return;
      }
    }
    if (grade2_ && !word_start() && x1 != ' ' && x1 != 0) return literal_cell();
    if (next_is(1, "G7")) return literal_run(2);
    if (x1 == '7') return literal_run(1);
    if (x1 == '1' && (state_.reading_aloud || carry_.tortoise_open)) {
      carry_.tortoise_open = !carry_.tortoise_open;
      sign_and_symbol(Sym::kCloseTortoise);
      return;
    }
    if (x1 == '2' && (state_.reading_aloud || carry_.double_angle_open)) {
      carry_.double_angle_open = !carry_.double_angle_open;
      sign_and_symbol(Sym::kCloseDoubleAngle);
      return;
    }
    bool ws = word_start();
    // An open bracket met again at a word start was left unclosed, so it is forgotten and this
    // cell may open a new one.
    if (carry_.paren_open && previous_cell() != '-' && ws) carry_.paren_open = false;
    if (!carry_.paren_open && x1 != ' ') {
      carry_.paren_open = true;
      word_start_ = true;
      if (!grade2_) carry_.letter_mode = false;
      symbol(Sym::kOpenParen);
      return;
    }
    // While reading aloud, a closing bracket is accepted without an open one.
    if (ws || (!state_.reading_aloud && !carry_.paren_open)) return marked_literal();
    carry_.paren_open = false;
    // With '-' next the place does not count as a word start, so hook_mark closes an open 「 there
    // instead of opening one.
    word_start_ = x1 != '-';
    if (!grade2_) carry_.letter_mode = false;
    symbol(Sym::kCloseParen);
  }

  // The word after the foreign-letter sign ends in ‹2› (a square bracket closes there).
  bool word_closes_square() const {
    int k = 1;
    while (at(k) != 0 && at(k) != ' ' && !(japanese_english_ && at(k) == '1')) ++k;
    // Needs a cell between the sign and the '2': for ;A2 the walk stops at k = 3. The endings
    // ',2', '-2' and '72' close other brackets and do not count.
    if (k < 3 || at(k - 1) != '2') return false;
    return !in_set(at(k - 2), ",-7");
  }

  void foreign_letter_sign() {
    // Bracket forms are tried first, then the single symbols, and last the plain sign that starts
    // letters. Brackets opened here are closed by other rules: ;-' by ,-2 in semi_voiced_sign, ;-
    // by -2 in hook_mark, ;7 by 72 in parenthesis.
    uint8_t x1 = at(1), x2 = at(2);
    if (japanese_english_ && !carry_.passage_mark_open && x1 == '-' && x2 == '\'') {
      carry_.passage_mark_open = true;
      word_start_ = true;
      sign();
      indicator(at(1));
      indicator(at(2));
      consume(2);
      return;
    }
    if (x1 == '-') {
      word_start_ = true;
      end_letters_if_plain();
      if (x2 == '-') {
        carry_.braille_bracket_open[2] = true;
        return literal_run(2);
      }
      carry_.double_hook_open = true;
      symbol(Sym::kOpenDoubleHook);
      next_as_indicator();
      return;
    }
    if (x1 == '\'' || (x1 == '7' && !carry_.double_angle_open)) {
      bool angle = x1 == '\'';
      (angle ? carry_.angle_open : carry_.double_angle_open) = true;
      word_start_ = true;
      end_letters_if_plain();
      symbol(angle ? Sym::kOpenAngle : Sym::kOpenDoubleAngle);
      next_as_indicator();
      return;
    }
    if (x1 == '2' && blank_or_end(x2)) {
      symbol(Sym::kReference);
      next_as_indicator();
      return;
    }
    // The ［ goes out in place of the sign, so whatever the rest of this method writes for the sign
    // is swallowed once and the cell still yields one unit.
    if ((position_ == 0 || previous_cell() == ' ') && word_closes_square()) {
      symbol(Sym::kOpenSquare);
      square_open_ = true;
      sign_replaced_ = true;
    }
    bool ws = word_start();
    Sym sym = Sym::kCount;
    if (x1 == '%' && (blank_or_end(x2) || x2 == '#')) sym = Sym::kHash;
    if (x1 == '&' && ws && blank_or_end(x2)) sym = Sym::kAmpersand;
    if (x1 == '*' && (blank_or_end(x2) || x2 == '#')) sym = Sym::kAsterisk;
    if (x1 == 'P' && (blank_or_end(x2) || x2 == '-')) sym = Sym::kPercent;
    if (sym != Sym::kCount) {
      sign_and_symbol(sym);
      return;
    }
    if (japanese_english_ || grade2_) {
      capital_letter_ = capital_word_ = false;
      if (!blank_or_end(x1)) {
        // Remembered before the reset below: outside a foreign passage, the sign directly after a
        // number starts letters as it does at a word start, while inside a word it stays visible
        // as a cell.
        bool after_number = numbers();
        kana_state_ = KanaState::plain;
        if ((ws || after_number) && !carry_.foreign_passage) {
          sign();
          carry_.letter_mode = carry_.english_word = true;
        } else {
          carry_.letter_mode = true;
          literal_cell();
        }
        return;
      }
      kana_state_ = KanaState::plain;
      // A sign with nothing after it is punctuation: ',' among letters, 、 after a word, unreadable
      // on its own.
      if (letters()) return generic(',', false);
      if (!ws) return generic_symbol(Sym::kIdeoComma);
      return marked_literal();
    }
    if (previous_cell() != ' ' && position_ > 0 && blank_or_end(x1))
      return generic_symbol(Sym::kIdeoComma);
    if (!blank_or_end(x1) || numbers() || carry_.letter_mode) {
      carry_.letter_mode = true;
      capital_letter_ = capital_word_ = false;
      kana_state_ = KanaState::plain;
      sign();
      return;
    }
    marked_literal();
  }

  void dash_mark() {
    if (grade2_ && word_start()) return literal_cell();
    if (next_is(1, "[XO3")) return literal_run(4);
    word_start_ = false;
    if (word_start() && next_is(1, "3O") && blank_or_end(at(3))) {
      indicator(at(0));
      next_as_indicator();
      consume(1);
      symbol(Sym::kRightArrow);
      return;
    }
    if (at(1) == '3') {
      doubled_symbol(Sym::kDash);
      return;
    }
    if (letters()) return generic(':', false);
    generic(0xB0, false);  // the long-vowel mark
  }

  // ‹^›, ‹@›, ‹.›, ‹4› and ‹5›: prefixes of the two-kana sounds.
  void prefix() {
    uint8_t x0 = at(0);
    if (letters()) {
      // Among letters only '4' has a reading, the full stop; a following capital cell keeps letter
      // mode on in the Japanese-English view.
      if (x0 != '4') {
        if (x0 == '5' && japanese_english_ && !grade2_) carry_.letter_mode = false;
        if (x0 == '.' && word_start() && (japanese_english_ || grade2_)) word_start_ = true;
        return marked_literal();
      }
      if (grade2_ && word_start()) return literal_cell();
      if (japanese_english_ && !grade2_ && !is_upper(at(1))) carry_.letter_mode = false;
      carry_.english_quote_open = false;
      return generic('.', false);
    }
    // Pairs come first; only a '5' or '4' that starts none is the question mark or 。.
    if (try_pair()) return;
    if (x0 == '5') return generic('?', false);
    if (x0 == '4') return generic(0xA1, false);  // 。
    marked_literal();
  }

  void special_prefix() {
    if (!(grade2_ && word_start())) {
      if (try_pair()) return;
      if (next_is(1, "XXL")) return literal_run(3);
      if (next_is(1, "=L")) return literal_run(2);
      if (!letters()) {
        if (at(1) == '_' && blank_or_end(at(2))) {
          doubled_symbol(Sym::kSlash);
          return;
        }
        if (blank_or_end(at(1))) return symbol(Sym::kSlash);
      }
      // What gets this far has no reading and is marked; a cell at a grade 2 word start skips this
      // step.
      mark_next_unreadable_ = true;
    }
    literal_cell();
  }

  void brace_mark() {
    if (grade2_ && word_start()) return literal_cell();
    // The Japanese-English view closes the bracket at once; other views want it at the end of the
    // word.
    if (square_open_ && (japanese_english_ || blank_or_end(at(1)))) {
      square_open_ = false;
      return symbol(Sym::kCloseSquare);
    }
    if (letters()) return generic(';', false);
    marked_literal();
  }

  void hook_mark() {
    uint8_t x1 = at(1);
    if (numbers()) {
      // Ends the number and goes on to the bracket and dash readings below.
      if (blank_or_end(x1) || x1 == '-') {
        kana_state_ = KanaState::plain;
      } else if (x1 == '#') {
        symbol(Sym::kUnderscore);
        next_as_indicator();
        return;
      } else if (is_digit_cell(x1) && (japanese_english_ || grade2_)) {
        return generic_symbol(Sym::kUnderscore);
      } else if (is_digit_cell(x1) || x1 == '\'') {
        sign();
        kana_state_ = KanaState::plain;
        return;
      }
    }
    auto& brackets = carry_.braille_bracket_open;
    // The closing brackets come before the double '-' further down, which would otherwise take the
    // first two cells of '--2' and '--1'.
    if (next_is(1, "-2") && brackets[2]) {
      brackets[2] = false;
      return literal_run(2);
    }
    if (next_is(1, "-1") && brackets[1]) {
      brackets[1] = false;
      return literal_run(2);
    }
    if (x1 == '1' && brackets[0]) {
      brackets[0] = false;
      return literal_run(1);
    }
    if (carry_.double_hook_open && x1 == '2') {
      carry_.double_hook_open = false;
      sign_and_symbol(Sym::kCloseDoubleHook);
      return;
    }
    if (x1 == '-') {
      word_start_ = false;
      Sym s = carry_.letter_mode ? Sym::kDash : Sym::kWave;
      doubled_symbol(s);
      // The second '-' is already consumed, so at(1) is the cell after the pair.
      if (japanese_english_ && !grade2_ && blank_or_end(at(1))) carry_.letter_mode = false;
      return;
    }
    if (carry_.letter_mode) {
      if (grade2_ && word_start()) return literal_cell();
      if (japanese_english_ || grade2_) {
        capital_word_ = false;
      } else {
        carry_.letter_mode = false;
      }
      // An open 「 closes before a blank and at the line end alike.
      if (!carry_.hook_open || !blank_or_end(x1)) return generic_symbol(Sym::kMinus);
    }
    bool ws = word_start();
    // Position decides between 「 and 」: -AB- opens at the word start and closes after B. An open 「
    // met at a new word start is taken as abandoned unless '7' stands before.
    if (carry_.hook_open && ws && previous_cell() != '7') carry_.hook_open = false;
    if (!carry_.hook_open && ws) {
      carry_.hook_open = true;
      word_start_ = true;
      return symbol(Sym::kOpenHook);
    }
    if (carry_.hook_open && !ws) {
      carry_.hook_open = false;
      word_start_ = true;
      return symbol(Sym::kCloseHook);
    }
    if (japanese_english_ && letters() && is_upper(x1)) return generic_symbol(Sym::kMinus);
    marked_literal();
  }

  void wo_mark() {
    if (at(1) == '9') {
      word_start_ = false;
      sign_and_symbol(Sym::kStar);
      return;
    }
    generic(kana::kReadingCodes['9' - 0x20]);
  }

  void small_tsu() {
    word_start_ = false;
    if (grade2_) {
      if (word_start()) return literal_cell();
      return generic(',', false);
    }
    if (letters()) return generic(',', false);
    if (next_is(1, "11")) {
      for (int k = 0; k < 3; ++k) symbol(Sym::kTwoDots);
      consume(2);
      return;
    }
    if (at(1) == '1') {
      symbol(Sym::kTwoDots);
      symbol(Sym::kTwoDots);
      consume(1);
      return;
    }
    // With four in a row, three are taken above and the fourth lands here.
    if (previous_cell() == '1') return symbol(Sym::kTwoDots);
    generic(kana::kReadingCodes['1' - 0x20]);
  }

  void ko_mark() {
    if (word_start() && next_is(1, "33")) {
      // [33O is both arrows in four cells, [33 before a blank the left one alone; both stand as
      // words of their own.
      if (at(3) == 'O' && blank_or_end(at(4))) {
        symbol(Sym::kLeftArrow);
        next_as_indicator();
        next_as_indicator();
        consume(1);
        symbol(Sym::kRightArrow);
        return;
      }
      if (blank_or_end(at(3))) {
        symbol(Sym::kLeftArrow);
        next_as_indicator();
        next_as_indicator();
        return;
      }
    }
    if (next_is(1, "XXO") || next_is(1, "O[O")) return literal_run(3);
    if (next_is(1, "O33[O")) return literal_run(5);
    if (next_is(1, "O3[O")) return literal_run(4);
    generic(kana::kReadingCodes['[' - 0x20]);
  }

  void ya_mark() {
    capital_letter_ = capital_word_ = false;
    if (letters() && !grade2_) return generic('/', false);
    generic(kana::kReadingCodes['/' - 0x20]);
  }

  void wa_mark() {
    if (grade2_) {
      if (!blank_or_end(at(1))) return generic('\'', false);
      return literal_cell();
    }
    if (!letters()) return generic(kana::kReadingCodes['\'' - 0x20]);
    if (next_is(1, "''")) {
      for (int k = 0; k < 3; ++k) symbol(Sym::kMiddleDot);
      consume(2);
      return;
    }
    generic('\'', false);
  }

  void n_mark() {
    if (!letters()) return generic(kana::kReadingCodes['0' - 0x20]);
    // Closings are tried in a fixed order: the English quotation, the quotation noted at ',8',
    // then the foreign passage.
    if (carry_.english_quote_open) {
      carry_.english_quote_open = false;
      return symbol(Sym::kCloseQuote);
    }
    if (carry_.quote_after_capital && at(1) == '\'') {
      carry_.quote_after_capital = false;
      sign();
      next_as_indicator();
      return;
    }
    if (carry_.foreign_passage) {
      literal_cell();
      carry_.foreign_passage = false;
      if (japanese_english_ && !grade2_) carry_.letter_mode = false;
      return;
    }
    generic(kana::kReadingCodes['0' - 0x20]);
  }

  void voiced_sign() {
    uint8_t x1 = at(1), x2 = at(2);
    // The order matters: a pair with the next cell wins over the bracket forms, and the sign with
    // two '-' is tried before the sign with one, which it begins with.
    if (try_pair()) return;
    if (x1 == ')') return literal_run(1);
    auto& brackets = carry_.braille_bracket_open;
    if (x1 == '7' && !carry_.tortoise_open) {
      carry_.tortoise_open = true;
      word_start_ = true;
      end_letters_if_plain();
      symbol(Sym::kOpenTortoise);
      next_as_indicator();
      return;
    }
    if (x1 == '-' && x2 == '-' && !brackets[1]) {
      brackets[1] = true;
      end_letters_if_plain();
      return literal_run(2);
    }
    if (x1 == '-' && !brackets[0]) {
      brackets[0] = true;
      end_letters_if_plain();
      return literal_run(1);
    }
    if (in_set(x1, kana::kVoicedCells)) return voice(KanaState::voiced);
    if (x1 == '"' || x1 == ';' || x1 == '4' || blank_or_end(x1)) {
      return generic(0xA5, false);  // ・
    }
    // Two cells with no reading go out together and both are marked.
    literal_run(1, true);
  }

  void semi_voiced_sign() {
    uint8_t x1 = at(1), x2 = at(2), p = previous_cell();
    // Kept because a capital sign straight after a number counts in grade 2, while the number
    // itself ends here.
    bool was_number = numbers();
    if (was_number) kana_state_ = KanaState::plain;
    bool ws = word_start();
    if (japanese_english_ || grade2_) {
      if (carry_.passage_mark_open && x1 == '-' && x2 == '2') {
        carry_.passage_mark_open = false;
        sign();
        indicator(at(1));
        indicator(at(2));
        consume(2);
        return;
      }
      // Noted for later: parenthesis and n_mark read 7' and 0' as the matching closings.
      if (x1 == '7') carry_.paren_after_capital = true;
      if (x1 == '8') carry_.quote_after_capital = true;
      if (grade2_) {
        if (ws || in_set(p, ";,8.") || was_number) {
          carry_.letter_mode = true;
          if (x1 == '8' || x1 == '7') {
            sign();
            next_as_indicator();
            return;
          }
        }
      } else if ((ws || in_set(p, ";,84")) && (is_upper(x1) || x1 == ',')) {
        // U, V and X do not start letters by themselves; outside letters they are left for the
        // readings below.
        if (!(in_set(x1, "UVX") && !letters())) carry_.letter_mode = true;
      }
    }
    if (x1 == '2' && (state_.reading_aloud || carry_.angle_open)) {
      carry_.angle_open = false;
      sign_and_symbol(Sym::kCloseAngle);
      return;
    }
    if (!letters()) {
      if (in_set(x1, kana::kSemiVoicedCells)) return voice(KanaState::semi_voiced);
      marked_literal();
      if (!blank_or_end(x1)) {
        consume(1);
        marked_literal();
      }
      return;
    }
    // A doubled sign makes capitals of the whole word; a blank ends them.
    if (x1 == ',') {
      sign();
      consume(1);
      sign();
      capital_word_ = true;
      return;
    }
    sign();
    // In grade 2 a ',' inside a word is no capital sign unless '8', '4' or a number comes right
    // before it.
    capital_letter_ = !(grade2_ && !ws && !in_set(p, "84") && !was_number);
  }

  void finish_line() {
    const auto& u = units_;
    // Taken before the fill, which counts free_cells_ down.
    result_.free_count = free_cells_ > 0 ? free_cells_ : 0;
    if (!leaves_out_line_end_fill(state_.output_purpose)) {
      uint16_t fill = settings_.grid() == CellGrid::whole_line ? kana::braille_unit(' ')
                      : settings_.no_underline ? u.symbol[static_cast<int>(Sym::kIdeoSpace)]
                                               : u.full_width['_' - 0x20];
      // The second test is needed because put_text drops a unit without counting it once the
      // buffer is full, and the loop would not end.
      while (free_cells_ > 0 && result_.text_length + 2 <= kTextLimit) {
        put_text(fill);
        put_attribute(0);
        ++result_.fill_count;
      }
    }
    if (!state_.no_end_marker) {
      uint16_t mark = state_.line_end_mark != 0 ? state_.line_end_mark
                                                : u.symbol[static_cast<int>(Sym::kOpenDiamond)];
      // Written past kTextLimit on purpose: the 3 bytes held back are these two and the NUL.
      result_.kana_text_buffer[result_.text_length++] = static_cast<char>(mark >> 8);
      result_.kana_text_buffer[result_.text_length++] = static_cast<char>(mark & 0xFF);
    }
    result_.kana_text_buffer[result_.text_length] = '\0';
  }

  const kana::KanaUnits& units_;
  const Settings& settings_;
  TranslateState& state_;
  // Refers into `state_`, so a change here is seen by the next line's Reader.
  BackTranslateCarry& carry_;
  KanaLineResult& result_;
  std::string_view line_;  // the cells of the line, up to the first byte that is no cell
  int position_ = 0;       // the cell being read
  // The reading the settings ask for: a Japanese-English view, ink print only, grade 2, or
  // none of the last two (where letters end with the punctuation after them).
  bool japanese_english_ = false, ink_only_ = false, grade2_ = false, plain_kana_ = false;
  int cells_per_line_ = 0;
  int free_cells_ = 0;     // cells of the line's width not yet written
  int units_written_ = 0;  // text units written so far
  // Reset for every line.
  KanaState kana_state_ = KanaState::plain;
  // The first covers a single letter, the second lasts until the end of the word.
  bool capital_letter_ = false, capital_word_ = false;
  bool word_start_ = true;
  bool mark_next_unreadable_ = false;  // the next literal cell is unreadable where it stands
  bool square_open_ = false;           // a ［ was written for the foreign-letter sign
  bool sign_replaced_ = false;         // ... and stands in for the sign itself
};

constexpr std::array<Reader::Rule, 64> kRuleByCell = Reader::rule_by_cell();

// A cell named twice would lose its first rule without a word.
constexpr bool cells_named_once() {
  const auto rules = Reader::cell_rules();
  for (size_t a = 0; a < rules.size(); ++a)
    for (size_t b = a + 1; b < rules.size(); ++b)
      if (rules[a].cell == rules[b].cell) return false;
  return true;
}
static_assert(cells_named_once());

void Reader::read_by_rule() {
  (this->*kRuleByCell[static_cast<size_t>(at(0) - 0x20)])();
}

}  // namespace

void back_translate_line(Editor& ed, std::string_view line) {
  // This grade 2 setting bypasses the Reader altogether.
  if (ed.settings.grade2() == Grade2Mode::english_lines) {
    translate_grade2_line(ed, line);
    return;
  }
  Reader reader(ed.settings, ed.translate, line);
  reader.run();
}

// Needed before text that does not continue the line translated last; otherwise open brackets and
// letter mode carry into it.
void reset_back_translation(TranslateState& state) {
  state.carry = BackTranslateCarry{};
  state.result = KanaLineResult{};
}

uint16_t line_end_mark_unit(bool filled) {
  return kana::kana_units()
      .symbol[static_cast<int>(filled ? Sym::kFilledDiamond : Sym::kOpenDiamond)];
}

void prepare_translation(TranslateState& state) {
  build_short_form_index(state);
  reset_back_translation(state);
}

}  // namespace tevo
