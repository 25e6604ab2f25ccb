// The braille notation check: the cells of each line against the rules of Japanese braille,
// and each line break against the width left on the line.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "editor/editor.h"
#include "editor/line_text.h"
#include "editor/search.h"
#include "editor/search_check_tables.h"
#include "translate/back_translate.h"
#include "ui/keyboard_input.h"
#include "ui/status_line.h"

namespace tevo {
namespace {

using namespace check_cells;

// NUL, which cell() answers outside the text, belongs to no set, so a rule may test a neighbour
// without checking the column first.
bool in(char c, std::string_view set) {
  return c != '\0' && set.find(c) != std::string_view::npos;
}

// One line as the rules see it: its cells by column and the reading attributes by column.
class CheckedLine {
 public:
  // Translates the whole line once, so attributes near the start column still depend on the cells
  // before it. Nothing is copied: text_ views the line's own cells and attributes() reads
  // ed.translate.result, so neither may change while this object is in use.
  CheckedLine(Editor& ed, const char* text) : ed_(ed), text_(text) {
    const bool cellwise = ed.settings.cellwise_kana;
    // Cellwise kana is off for this one translation, and the setting returns before a rule runs.
    ed.settings.cellwise_kana = false;
    back_translate_line(ed, text_);
    ed.settings.cellwise_kana = cellwise;
  }
  int size() const { return static_cast<int>(text_.size()); }
  // The cell in column k: NUL outside the text.
  char cell(int k) const {
    // Columns count from 1. Rules look at k - 1, k - 2 or k + 3 freely, because a column off
    // either end gives NUL.
    return k >= 1 && k <= size() ? text_[static_cast<size_t>(k - 1)] : '\0';
  }
  bool is_cell(int k) const { return cell(k) != '\0' && cell(k) != ' '; }
  uint8_t attributes(int k) const {
    const KanaLineResult& r = ed_.translate.result;
    return k >= 1 && k <= r.attribute_count ? r.cell_attributes[static_cast<size_t>(k - 1)] : 0;
  }
  // Column k stands in a letter or number context.
  bool context(int k) const { return (attributes(k) & ~kAttrUnreadable) != 0; }
  bool unreadable(int k) const { return (attributes(k) & kAttrUnreadable) != 0; }

 private:
  Editor& ed_;
  std::string_view text_;
};

// What a rule says about the cell in column k.
struct Verdict {
  enum Kind { go_on, report, skip } kind = go_on;
  int value = 0;  // the column reported, or the cells skipped
};
constexpr Verdict go_on() {
  return {};
}
constexpr Verdict report(int column) {
  return {Verdict::report, column};
}
// The scan resumes after the skipped cells: skip(1) at column 5 goes on at column 7.
constexpr Verdict skip(int cells) {
  return {Verdict::skip, cells};
}

// Looks two cells past the contraction sign. With the sign in column 5 and kU in column 7, column
// 7 is reported unless column 6 holds 'O' or column 4 stands in a letter or number context.
Verdict contracted_rule(const CheckedLine& l, int k) {
  if (l.context(k - 1) || (l.cell(k + 1) == 'O' && l.cell(k + 2) == kU)) return go_on();
  if (l.cell(k + 2) == kU) return report(k + 2);  // ウ after a contracted sound
  return go_on();
}

// Decides first whether the cell belongs to a longer sign, then judges the blanks. A full stop
// directly followed by a cell that forms no sign with it is reported itself.
Verdict full_stop_rule(const CheckedLine& l, int k) {
  const char next = l.cell(k + 1);
  const char next2 = l.cell(k + 2);
  if (next == '\0') return go_on();
  if (next != ' ') {
    // All three cells after the full stop are passed over: from column 5 the scan goes on at
    // column 9.
    if (next == kSemiVoicedMark && next2 == '2') return skip(3);
    if (in(next, kAfterFullStopSigns)) return skip(1);
    return report(k);
  }
  // Two blanks follow a full stop: one or three are reported on the first blank.
  if (l.context(k - 1)) return go_on();
  if (l.is_cell(k + 2)) return report(k + 1);
  // A line that ends after a single blank is accepted, since no cell follows that the spacing
  // could separate.
  if (next2 == '\0') return go_on();
  if (l.cell(k + 3) == ' ') return report(k + 1);
  return go_on();
}

Verdict comma_rule(const CheckedLine& l, int k, const char* text) {
  const char next = l.cell(k + 1);
  if (next == kSemiVoicedMark && l.cell(k + 2) == '2') return skip(3);
  // The length test exempts a comma that is the last cell before trailing blanks, where the blanks
  // are only the rest of the line.
  if (next == ' ' && l.cell(k + 2) == ' ' && k < trimmed_length(text)) return report(k + 1);
  const char prev = l.cell(k - 1);
  if (l.context(k - 1) || prev == ' ' || k == 1 || l.context(k + 1) || next == kConnector ||
      next == kWa) {
    return go_on();
  }
  if (l.is_cell(k + 1)) return report(k);
  return go_on();
}

// The exceptions must come before the kLongBeforeU test, because the sets overlap: 'S' is a
// long-vowel cell, yet after 'W' it forms a listed pair and passes. After another cell it is
// reported. '?' before kU is likewise excused only when '(' follows.
Verdict u_rule(const CheckedLine& l, int k) {
  if (l.context(k - 1)) return go_on();
  const char prev = l.cell(k - 1);
  const char next = l.cell(k + 1);
  if (k > 1) {
    if (in(prev, kPlainBeforeU)) return go_on();
    if (prev == '?' && next == '(') return go_on();
    if (k > 2) {
      const char prev2 = l.cell(k - 2);
      for (const KanaPair& p : kPairsBeforeU) {
        if (prev2 == p.first && prev == p.second) return go_on();
      }
    }
    if (in(prev, kLongBeforeU)) return report(k);
  }
  // Reached at the start of a line or after a cell in none of the sets: kU is then reported only
  // where it closes a word.
  if (next == ' ' || next == '\0' || next == kComma || next == kFullStop) return report(k);
  return go_on();
}

// Chooses the rule by the cell in column k. Most cases let the cell pass when column k - 1 is in a
// letter or number context, where the same cell does not stand for kana.
Verdict cell_rule(const Editor& ed, const CheckedLine& l, int k, const char* text) {
  const Settings& s = ed.settings;
  const char c = l.cell(k);
  const char prev = l.cell(k - 1);
  const char next = l.cell(k + 1);
  const bool word_ends = next == ' ' || next == '\0';
  switch (c) {
    case kVoicedMark:
      return next == kVoicedMark ? report(k + 1) : go_on();
    case kHe:
      if (l.context(k - 1) || prev == kVoicedMark || prev == kSemiVoicedMark) return go_on();
      if (next == kNo || next == kWa || word_ends || next == kComma || next == kFullStop) {
        return report(k);
      }
      return go_on();
    case kHa:
      if (l.context(k - 1)) return go_on();
      if (k > 1 && (prev == kVoicedMark || prev == kHa || prev == kSemiVoicedMark)) return go_on();
      if (word_ends || next == kComma || next == kFullStop) return report(k);
      return go_on();
    case kContracted:
      // The skip also keeps the following '&' from being judged by the kHe case, which would
      // report it at a word end.
      if (!word_ends && (next == kHe || next == ']')) return skip(1);
      return contracted_rule(l, k);
    case kVoicedContracted:
    case kSemiVoicedContracted:
      return contracted_rule(l, k);
    case kFullStop:
      return full_stop_rule(l, k);
    case kDots26:
      // Same reason as above: '&', 'U' and '5' in this set have cases of their own and must not be
      // judged separately here.
      if (in(next, kAfterDots26Signs)) return skip(1);
      if (k == 1 && next != ' ') return go_on();
      if (l.context(k - 1)) return report(k);
      if (l.cell(k + 2) == kU) return report(k + 2);
      return go_on();
    case kDots236:
      if (l.is_cell(k + 1) && l.context(k + 1)) return go_on();
      if (word_ends && l.context(k - 1)) return go_on();
      if (prev == ' ' || k == 1) return go_on();
      if (!l.context(k)) return report(k);
      return go_on();
    case kComma:
      return comma_rule(l, k, text);
    case kLongVowel:
      if (!s.check_long_vowel || l.context(k - 1) || k == 1) return go_on();
      return in(prev, kLongVowelRows) ? report(k) : go_on();
    case kU:
      if (!s.check_u && !s.check_long_vowel) return go_on();
      return u_rule(l, k);
    default:
      return go_on();
  }
}

}  // namespace

// The scan begins at `start` itself and ends at the first report. Each verdict either returns or
// raises k, so the loop comes to an end.
int check_line(Editor& ed, int start) {
  const char* text = ed.doc.current_line->text;
  const CheckedLine l(ed, text);
  const int width = ed.settings.cells_per_line;
  for (int k = std::max(start, 1);;) {
    const char c = l.cell(k);
    if (c == '\0' || c == kTextFiller) return 0;
    Verdict v;
    // Tested before unreadable(), so this pair after a non-blank cell is passed over whatever its
    // attributes say.
    if (c == kSemiVoicedMark && l.cell(k + 1) == kConnector && k > 1 && l.cell(k - 1) != ' ') {
      v = skip(1);
    } else if (l.unreadable(k) || (k == 2 && l.cell(1) == ' ' && c != ' ')) {
      v = report(k);  // a cell that cannot be read there, or a line indented by one blank
    } else {
      v = cell_rule(ed, l, k, text);
    }
    switch (v.kind) {
      case Verdict::report:
        // A rule may report a column after k, so the answer is held within the line width.
        return std::min(v.value, width);
      case Verdict::skip:
        // A skip past the end of the text ends the scan.
        if (k + v.value > l.size()) return 0;
        k += v.value + 1;
        break;
      case Verdict::go_on:
        ++k;
        break;
    }
  }
}

// Adds the trimmed length, the blanks needed and the next line's first word. With 32 cells per
// line, 25 cells used and a word of 5, 25 + 1 + 5 = 31 fits and column 27 is answered; a word of 7
// gives 33 and the break is right.
int check_wrap_gap(Editor& ed, bool page_line, int start_column) {
  const DocumentState& doc = ed.doc;
  const LineRecord* next = doc.current_line->next;
  // A page line between the two text lines is stepped over; it may be the last line, so null is
  // tested afterwards.
  if (next != nullptr && is_page_line(ed, doc.current_line_no + 1)) next = next->next;
  if (next == nullptr || page_line) return 0;
  const char* text = doc.current_line->text;
  const int n = trimmed_length(text);
  // A next line starting with a blank is not a continuation. The start_column test keeps a gap
  // already reported from being found again: the report lies past n + 1, and the next check starts
  // one column further.
  if (n == 0 || next->text[0] == ' ' || n + 1 < start_column) return 0;
  const int gap = text[n - 1] == kFullStop ? 2 : 1;
  const int w = first_word_length(ed, next->text);
  return n + gap + w <= ed.settings.cells_per_line ? n + gap + 1 : 0;
}

CheckEnd check_text(Editor& ed) {
  DocumentState& doc = ed.doc;
  if (doc.current_line == nullptr) return CheckEnd::end_of_text;
  // Steps off the place found last time; without this a repeated check would stop there again.
  ++doc.cursor_column;
  for (;;) {
    // Page-number lines are known by their place, whether they are kept or not.
    const bool page_line = is_page_line(ed, doc.current_line_no);
    if (page_line) show_status(ed);
    // The keyboard is polled once per line, so ESC takes effect between lines.
    if (PollKey(ed) == 0x1B) return CheckEnd::stopped;
    const int start_column = doc.cursor_column;
    doc.cursor_column = check_line(ed, start_column);
    if (doc.cursor_column != 0) return CheckEnd::found;
    // cursor_column now holds the 0 from check_line, so the column where the check began is passed
    // separately.
    doc.cursor_column = check_wrap_gap(ed, page_line, start_column);
    if (doc.cursor_column != 0) return CheckEnd::found;
    if (doc.current_line->next == nullptr) {
      doc.cursor_column = 1;
      return CheckEnd::end_of_text;
    }
    // Line, line number and column move together before the screen follows, since is_page_line
    // judges the next pass by the number.
    doc.current_line = doc.current_line->next;
    doc.cursor_column = 1;
    ++doc.current_line_no;
    follow_search_to_next_line(ed);
  }
}

}  // namespace tevo
