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

void insert_before(Editor& ed, BrailleCell cell) {
  write_input_cell(ed, cell, true);
}
// The indicator stays after the cursor: the next cell typed goes before it.
void insert_after(Editor& ed, BrailleCell cell) {
  write_input_cell(ed, cell, true);
  if (ed.doc.cursor_column > 1) --ed.doc.cursor_column;
  ed.text_input.indicator_after = true;
}

// One blank after a full stop or a comma.
void blank_after_punctuation(Editor& ed) {
  const int column = ed.doc.cursor_column;
  if (ed.field.braille_field_active) {
    // A braille field does not wrap: the blank is written unless one is already there.
    if (column > field_length(ed) || input_cell_at(ed, column) != kBlankCell) {
      insert_before(ed, kBlankCell);
    } else {
      ++ed.doc.cursor_column;
    }
  } else if (column >= ed.settings.cells_per_line) {
    CursorRight(ed);
  } else if (input_cell_at(ed, column) != kBlankCell) {
    insert_before(ed, kBlankCell);
  } else {
    ++ed.doc.cursor_column;
  }
}

// Letters, digits or kana after the new cell keep reading as they did: the number sign again
// before the rest of a number, the capital signs of a word in capitals, the letter sign.
void signs_before_letters(Editor& ed, const TextContext& ctx) {
  if (ctx.capital_state == 2) {
    insert_after(ed, kCapitalSign);
    insert_after(ed, kCapitalSign);
  }
  if (!ctx.english) insert_after(ed, kLetterSign);
}

void place_lower_case(Editor& ed, BrailleCell cell, const TextContext& ctx, int level) {
  const bool capitals_word = ctx.letter_run && ctx.capital_state == 2 && ctx.letters > 0;
  if (level >= 1) {
    if (ctx.english) {
      if (level >= 2 && capitals_word) {
        insert_before(ed, kConnector);
      } else if (ctx.in_number && is_digit_cell(cell)) {
        insert_before(ed, kLetterSign);
      }
    } else if (!ctx.letter_run || capitals_word) {
      insert_before(ed, kLetterSign);
    }
  }
  // A letter sign at the cursor already belongs to the letters that follow: the letter takes
  // its place.
  const bool on_letter_sign = input_cell_at(ed, ed.doc.cursor_column) == kLetterSign;
  write_input_cell(ed, cell, on_letter_sign ? false : ed.settings.insert_mode != 0);
  if (level < 2) return;
  if (ctx.in_number && ctx.next_kind == 2) insert_after(ed, kNumberSign);
  if (ctx.letter_run && ctx.next_kind == 1 && capitals_word) {
    insert_after(ed, kCapitalSign);
    insert_after(ed, kCapitalSign);
  }
}

void place_capital(Editor& ed, BrailleCell cell, const TextContext& ctx, int level) {
  if (level >= 1) {
    if (!ctx.letter_run) {
      if (!ctx.english) insert_before(ed, kLetterSign);
      insert_before(ed, kCapitalSign);
    } else if (ctx.capital_state == 1 && ctx.letters == 1) {
      // A second capital after a single one: the word is in capitals, its sign doubles.
      LineRecord* line = ed.doc.current_line;
      const int column = ed.doc.cursor_column;
      ed.doc.cursor_column = column - 1;
      insert_before(ed, kCapitalSign);
      if (ed.doc.current_line == line) ed.doc.cursor_column = column + 1;
    } else if (ctx.capital_state == 0 || (ctx.capital_state == 1 && ctx.letters > 0)) {
      insert_before(ed, kCapitalSign);
    }
  }
  write_input_cell(ed, cell, ed.settings.insert_mode != 0);
  if (level < 2) return;
  if (ctx.in_number && ctx.next_kind == 2) insert_after(ed, kNumberSign);
  if (ctx.letter_run && ctx.next_kind == 1 && ctx.capital_state == 1 && ctx.letters == 1 &&
      !ctx.english) {
    insert_after(ed, kLetterSign);
  }
}

void place_digit(Editor& ed, BrailleCell cell, const TextContext& ctx, int level) {
  const int column = ed.doc.cursor_column;
  const BrailleCell p = input_cell_at(ed, column - 1);
  const BrailleCell n = input_cell_at(ed, column);
  bool sign_needed = level >= 1 && !ctx.in_number;
  if (level >= 2 && p != 0) {
    // A comma or full stop right after a number joins it: the comma starts a new number, the
    // full stop becomes the decimal point.
    if (((p == kComma && n != '2') || p == kFullStop) && number_before(ed, column - 2)) {
      ed.doc.cursor_column = column - 1;
      write_input_cell(ed, p == kComma ? kNumberSign : kDecimalPoint, false);
      sign_needed = false;
    } else if (sign_needed && p == '\'') {
      // An apostrophe at a word's start belongs to the number ('95): the sign goes before it.
      const BrailleCell before = input_cell_at(ed, column - 2);
      if (before == 0 || before < '!' || before > '_') {
        LineRecord* line = ed.doc.current_line;
        ed.doc.cursor_column = column - 1;
        insert_before(ed, kNumberSign);
        if (ed.doc.current_line == line) ed.doc.cursor_column = column + 1;
        sign_needed = false;
      }
    }
  }
  if (sign_needed) insert_before(ed, kNumberSign);
  write_input_cell(ed, cell, ed.settings.insert_mode != 0);
  if (level < 2) return;
  if (ctx.letter_run && ctx.next_kind == 1) {
    signs_before_letters(ed, ctx);
  } else if (!ctx.in_number && ctx.next_kind == 1 && is_digit_cell(n)) {
    insert_after(ed, kConnector);
  }
}

void place_kana(Editor& ed, BrailleCell cell, const TextContext& ctx, int level) {
  if (level >= 2 && !ctx.english) {
    if (ctx.letter_run || (ctx.in_number && is_digit_cell(cell) && !ctx.separator_seen)) {
      insert_before(ed, kConnector);
    }
  }
  write_input_cell(ed, cell, ed.settings.insert_mode != 0);
  if (level < 2) return;
  if (ctx.in_number && ctx.next_kind == 2) insert_after(ed, kNumberSign);
  if (ctx.letter_run && ctx.next_kind == 1) signs_before_letters(ed, ctx);
}

void place_punctuation(Editor& ed, BrailleCell cell, const TextContext& ctx, int level) {
  write_input_cell(ed, cell, ed.settings.insert_mode != 0);
  if (level < 3 || ctx.in_number) return;
  if (cell == kFullStop) {
    if (!ed.settings.one_space_after_period && !ctx.letter_run &&
        ed.doc.cursor_column < ed.settings.cells_per_line) {
      blank_after_punctuation(ed);
    }
    blank_after_punctuation(ed);
  } else if (cell == kComma) {
    blank_after_punctuation(ed);
  }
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

bool number_before(const Editor& ed, int column, bool* separator_seen) {
  const bool english =
      ed.settings.grade2_mode != 0 || ed.settings.kana_view == 3 || ed.settings.kana_view == 5;
  for (int k = column; k >= 1; --k) {
    const BrailleCell c = input_cell_at(ed, k);
    if (c == kNumberSign) return true;
    if (!in(c, kNumberRunCells)) return false;
    if (c == kConnector && !english) return false;
    if (c == '3' && input_cell_at(ed, k - 1) == '3') return false;
    if (c == '\'' && separator_seen != nullptr) *separator_seen = true;
  }
  return false;
}

TextContext scan_context(const Editor& ed) {
  TextContext ctx;
  const Settings& s = ed.settings;
  ctx.english = s.grade2_mode != 0 || s.kana_view == 3 || s.kana_view == 5;
  const int p = ed.doc.cursor_column - 1;
  ctx.in_number = number_before(ed, p, &ctx.separator_seen);

  const BrailleCell n = input_cell_at(ed, ed.doc.cursor_column);
  if (n < '@' || n > 'Z') {
    ctx.next_kind = 0;
  } else {
    ctx.next_kind = ctx.in_number && is_digit_cell(n) ? 2 : 1;
  }

  if (ctx.in_number && !ctx.english) return ctx;
  ctx.letter_run = ctx.english;
  for (int k = p; k >= 1 && !ctx.letter_run; --k) {
    const BrailleCell c = input_cell_at(ed, k);
    if (c == kLetterSign && input_cell_at(ed, k + 1) != '\'') ctx.letter_run = true;
    if (!is_capital_cell(c) && !in(c, kLetterRunCells)) break;
  }
  if (!ctx.letter_run) return ctx;

  // The capital signs of the word so far, and the letters after them.
  for (int k = p; k >= 1; --k) {
    const BrailleCell c = input_cell_at(ed, k);
    if (!is_capital_cell(c) && !in(c, kCapitalScanCells)) break;
    if (c == kCapitalSign) {
      ctx.capital_state = input_cell_at(ed, k - 1) == kCapitalSign ? 2 : 1;
      break;
    }
    if (c == '/' || c == kLetterSign) break;
    ++ctx.letters;
  }
  return ctx;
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
  const int level = ed.settings.text_input_level;
  const TextContext ctx = scan_context(ed);
  switch (kind) {
    case unit_class::lower_case:
      return place_lower_case(ed, cell, ctx, level);
    case unit_class::capital:
      return place_capital(ed, cell, ctx, level);
    case unit_class::digit:
      return place_digit(ed, cell, ctx, level);
    case unit_class::kana:
      return place_kana(ed, cell, ctx, level);
    case unit_class::punctuation:
      return place_punctuation(ed, cell, ctx, level);
    default:
      return write_input_cell(ed, cell, ed.settings.insert_mode != 0);
  }
}

}  // namespace tevo
