// Placing text units: the cells of a unit go in at the cursor with the indicators of Japanese
// braille that the text input level asks for, read from the cells around the cursor.
#include <string_view>

#include "commands/handlers.h"
#include "commands/text_unit_seam.h"
#include "editor/editor.h"
#include "editor/line_text.h"
#include "editor/short_text_recall.h"
#include "editor/typed_cell.h"
#include "translate/text_input.h"
#include "ui/braille_field.h"

namespace tevo {
namespace {

constexpr std::string_view kNumberRunCells = "ABCDEFGHIJ3#1'-";
constexpr std::string_view kLetterRunCells = "@;,.4/68'";
constexpr std::string_view kCapitalScanCells = "@;,/68'.";
constexpr BrailleCell kNumberSign = '#', kLetterSign = ';', kCapitalSign = ',';
constexpr BrailleCell kConnector = '-', kFullStop = '4', kComma = ';', kDecimalPoint = '1';

bool in(BrailleCell c, std::string_view set) {
  return c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos;
}
bool is_capital_cell(BrailleCell c) {
  return c >= 'A' && c <= 'Z';
}
bool is_digit_cell(BrailleCell c) {
  return c >= 'A' && c <= 'J';
}

// One blank after a full stop or a comma.
void blank_after_punctuation(Editor& ed) {
  const int column = ed.doc.cursor_column;
  if (ed.field.braille_field_active) {
    // A braille field does not wrap: the blank is written unless one is already there.
    if (column > field_length(ed) || input_cell_at(ed, column) != kBlankCell) {
      write_input_cell(ed, kBlankCell, true);
    } else {
      ++ed.doc.cursor_column;
    }
  } else if (column >= ed.settings.cells_per_line) {
    CursorRight(ed);
  } else if (input_cell_at(ed, column) != kBlankCell) {
    write_input_cell(ed, kBlankCell, true);
  } else {
    ++ed.doc.cursor_column;
  }
}

void insert_before(TypingLine& line, BrailleCell cell) {
  line.put(cell, true);
}

// Writes the unit's cells and the indicators around them into one line.
struct Placer {
  TypingLine& line;
  const TypingRules& rules;
  const TextContext& ctx;
  bool indicator_after = false;

  // The indicator stays after the cursor: the next cell typed goes before it.
  void insert_after(BrailleCell cell) {
    line.put(cell, true);
    if (line.column() > 1) line.move_to(line.column() - 1);
    indicator_after = true;
  }

  // Letters, digits or kana after the new cell keep reading as they did: the number sign again
  // before the rest of a number, the capital signs of a word in capitals, the letter sign.
  void signs_before_letters() {
    if (ctx.capital_state == 2) {
      insert_after(kCapitalSign);
      insert_after(kCapitalSign);
    }
    if (!ctx.english) insert_after(kLetterSign);
  }

  void lower_case(BrailleCell cell) {
    const int level = rules.level;
    const bool capitals_word = ctx.letter_run && ctx.capital_state == 2 && ctx.letters > 0;
    if (level >= 1) {
      if (ctx.english) {
        if (level >= 2 && capitals_word) {
          insert_before(line, kConnector);
        } else if (ctx.in_number && is_digit_cell(cell)) {
          insert_before(line, kLetterSign);
        }
      } else if (!ctx.letter_run || capitals_word) {
        insert_before(line, kLetterSign);
      }
    }
    // A letter sign at the cursor already belongs to the letters that follow: the letter takes
    // its place.
    const bool on_letter_sign = line.cell_at(line.column()) == kLetterSign;
    line.put(cell, on_letter_sign ? false : rules.insert_mode);
    if (level < 2) return;
    if (ctx.in_number && ctx.next_kind == 2) insert_after(kNumberSign);
    if (ctx.letter_run && ctx.next_kind == 1 && capitals_word) {
      insert_after(kCapitalSign);
      insert_after(kCapitalSign);
    }
  }

  void capital(BrailleCell cell) {
    const int level = rules.level;
    if (level >= 1) {
      if (!ctx.letter_run) {
        if (!ctx.english) insert_before(line, kLetterSign);
        insert_before(line, kCapitalSign);
      } else if (ctx.capital_state == 1 && ctx.letters == 1) {
        // A second capital after a single one: the word is in capitals, its sign doubles.
        line.put_behind(kCapitalSign);
      } else if (ctx.capital_state == 0 || (ctx.capital_state == 1 && ctx.letters > 0)) {
        insert_before(line, kCapitalSign);
      }
    }
    line.put(cell, rules.insert_mode);
    if (level < 2) return;
    if (ctx.in_number && ctx.next_kind == 2) insert_after(kNumberSign);
    if (ctx.letter_run && ctx.next_kind == 1 && ctx.capital_state == 1 && ctx.letters == 1 &&
        !ctx.english) {
      insert_after(kLetterSign);
    }
  }

  void digit(BrailleCell cell) {
    const int level = rules.level;
    const int column = line.column();
    const BrailleCell p = line.cell_at(column - 1);
    const BrailleCell n = line.cell_at(column);
    bool sign_needed = level >= 1 && !ctx.in_number;
    if (level >= 2 && p != 0) {
      // A comma or full stop right after a number joins it: the comma starts a new number, the
      // full stop becomes the decimal point.
      if (((p == kComma && n != '2') || p == kFullStop) &&
          number_before(line, ctx.english, column - 2)) {
        line.move_to(column - 1);
        line.put(p == kComma ? kNumberSign : kDecimalPoint, false);
        sign_needed = false;
      } else if (sign_needed && p == '\'') {
        // An apostrophe at a word's start belongs to the number ('95): the sign goes before it.
        const BrailleCell before = line.cell_at(column - 2);
        if (before == 0 || before < '!' || before > '_') {
          line.put_behind(kNumberSign);
          sign_needed = false;
        }
      }
    }
    if (sign_needed) insert_before(line, kNumberSign);
    line.put(cell, rules.insert_mode);
    if (level < 2) return;
    if (ctx.letter_run && ctx.next_kind == 1) {
      signs_before_letters();
    } else if (!ctx.in_number && ctx.next_kind == 1 && is_digit_cell(n)) {
      insert_after(kConnector);
    }
  }

  void kana(BrailleCell cell) {
    const int level = rules.level;
    if (level >= 2 && !ctx.english) {
      const bool reads_as_digit = ctx.in_number && is_digit_cell(cell) &&
                                  (!ctx.separator_seen || rules.connector_after_separator);
      if (ctx.letter_run || reads_as_digit) insert_before(line, kConnector);
    }
    line.put(cell, rules.insert_mode);
    if (level < 2) return;
    if (ctx.in_number && ctx.next_kind == 2) insert_after(kNumberSign);
    if (ctx.letter_run && ctx.next_kind == 1) signs_before_letters();
  }

  void punctuation(BrailleCell cell) {
    line.put(cell, rules.insert_mode);
    if (rules.level < 3 || ctx.in_number) return;
    if (cell == kFullStop) {
      if (!rules.one_space_after_period && !ctx.letter_run && !line.at_line_end()) {
        line.blank_after();
      }
      line.blank_after();
    } else if (cell == kComma) {
      line.blank_after();
    }
  }
};

// The cells of the editor's line or braille field.
class EditorCells final : public LineCells {
 public:
  explicit EditorCells(const Editor& ed) : ed_(ed) {}
  BrailleCell cell_at(int column) const override { return input_cell_at(ed_, column); }

 private:
  const Editor& ed_;
};

// The editor's line or braille field as the line the rules type into.
class EditorLine final : public TypingLine {
 public:
  explicit EditorLine(Editor& ed) : ed_(ed) {}
  BrailleCell cell_at(int column) const override { return input_cell_at(ed_, column); }
  int column() const override { return ed_.doc.cursor_column; }
  void move_to(int column) override { ed_.doc.cursor_column = column; }
  void put(BrailleCell cell, bool insert) override { write_input_cell(ed_, cell, insert); }
  void put_behind(BrailleCell cell) override {
    // The line may wrap on the insertion: the cursor then stays where the wrap put it.
    LineRecord* line = ed_.doc.current_line;
    const int column = ed_.doc.cursor_column;
    ed_.doc.cursor_column = column - 1;
    write_input_cell(ed_, cell, true);
    if (ed_.doc.current_line == line) ed_.doc.cursor_column = column + 1;
  }
  void blank_after() override { blank_after_punctuation(ed_); }
  bool at_line_end() const override { return ed_.doc.cursor_column >= ed_.settings.cells_per_line; }

 private:
  Editor& ed_;
};

bool english_context(const Settings& s) {
  return s.grade2_mode != 0 || s.kana_view == 3 || s.kana_view == 5;
}

}  // namespace

bool typing_refused(const Editor& ed) {
  if (ed.field.braille_field_active) return false;
  return ed.doc.store_overflowed || ed.settings.ink_only_view || ed.doc.current_line == nullptr;
}

BrailleCell input_cell_at(const Editor& ed, int column) {
  if (ed.field.braille_field_active) return field_cell_at(ed, column);
  return cell_at_column(ed.doc.current_line, column);
}

void write_input_cell(Editor& ed, BrailleCell cell, bool insert) {
  const int user_mode = ed.settings.insert_mode;
  ed.settings.insert_mode = insert ? 1 : 0;
  if (ed.field.braille_field_active) {
    FieldPutCell(ed, cell);
  } else {
    typed_cell(ed, cell);
  }
  ed.settings.insert_mode = user_mode;
}

bool number_before(const LineCells& line, bool english, int column, bool* separator_seen) {
  for (int k = column; k >= 1; --k) {
    const BrailleCell c = line.cell_at(k);
    if (c == kNumberSign) return true;
    if (!in(c, kNumberRunCells)) return false;
    if (c == kConnector && !english) return false;
    if (c == '3' && line.cell_at(k - 1) == '3') return false;
    if (c == '\'' && separator_seen != nullptr) *separator_seen = true;
  }
  return false;
}

bool number_before(const Editor& ed, int column, bool* separator_seen) {
  const EditorCells line(ed);
  return number_before(line, english_context(ed.settings), column, separator_seen);
}

TextContext scan_context(const TypingLine& line, bool english) {
  TextContext ctx;
  ctx.english = english;
  const int p = line.column() - 1;
  ctx.in_number = number_before(line, english, p, &ctx.separator_seen);

  const BrailleCell n = line.cell_at(line.column());
  if (n < '@' || n > 'Z') {
    ctx.next_kind = 0;
  } else {
    ctx.next_kind = ctx.in_number && is_digit_cell(n) ? 2 : 1;
  }

  if (ctx.in_number && !ctx.english) return ctx;
  ctx.letter_run = ctx.english;
  for (int k = p; k >= 1 && !ctx.letter_run; --k) {
    const BrailleCell c = line.cell_at(k);
    if (c == kLetterSign && line.cell_at(k + 1) != '\'') ctx.letter_run = true;
    if (!is_capital_cell(c) && !in(c, kLetterRunCells)) break;
  }
  if (!ctx.letter_run) return ctx;

  // The capital signs of the word so far, and the letters after them.
  for (int k = p; k >= 1; --k) {
    const BrailleCell c = line.cell_at(k);
    if (!is_capital_cell(c) && !in(c, kCapitalScanCells)) break;
    if (c == kCapitalSign) {
      ctx.capital_state = line.cell_at(k - 1) == kCapitalSign ? 2 : 1;
      break;
    }
    if (c == '/' || c == kLetterSign) break;
    ++ctx.letters;
  }
  return ctx;
}

bool place_unit_cell(TypingLine& line, BrailleCell cell, int kind, const TypingRules& rules) {
  const TextContext ctx = scan_context(line, rules.english);
  Placer placer{line, rules, ctx};
  switch (kind) {
    case unit_class::lower_case:
      placer.lower_case(cell);
      break;
    case unit_class::capital:
      placer.capital(cell);
      break;
    case unit_class::digit:
      placer.digit(cell);
      break;
    case unit_class::kana:
      placer.kana(cell);
      break;
    case unit_class::punctuation:
      placer.punctuation(cell);
      break;
    default:
      line.put(cell, rules.insert_mode);
      break;
  }
  return placer.indicator_after;
}

void place_text_unit(Editor& ed, uint16_t value, int kind) {
  const auto cell = static_cast<BrailleCell>(value);
  TextInputState& t = ed.text_input;
  if (kind == unit_class::short_text) {
    short_text_by_cell(ed, value, true);
    return;
  }
  if (kind == unit_class::as_is) {
    // The rest of a unit goes before an indicator its first cell put after it.
    write_input_cell(ed, cell, t.indicator_after || ed.settings.insert_mode != 0);
    return;
  }
  if (kind == unit_class::modifier) {
    // A kana that grows keeps an indicator put after it.
    apply_modifier(ed, cell);
    t.indicator_after = false;
    return;
  }
  t.indicator_after = false;
  if (typing_refused(ed)) return;
  TypingRules rules;
  rules.level = ed.settings.text_input_level;
  rules.english = english_context(ed.settings);
  rules.insert_mode = ed.settings.insert_mode != 0;
  rules.one_space_after_period = ed.settings.one_space_after_period != 0;
  EditorLine line(ed);
  t.indicator_after = place_unit_cell(line, cell, kind, rules);
}

}  // namespace tevo
