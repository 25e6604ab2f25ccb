#pragma once
#include <cstdint>

#include "editor/document.h"

namespace tevo {

struct Editor;

// Text input: typed romaji, kana or letters turned into Japanese braille at the cursor, with the
// indicators the text input level asks for. The editing loop's two entries, read_text_unit and
// place_text_unit, are declared in commands/text_unit_seam.h.

// How a text unit is placed (the kind of the reader's result).
namespace unit_class {
inline constexpr int as_is = -1;  // a further cell of a unit: written alone
inline constexpr int plain = 0;   // written alone
inline constexpr int modifier = 1;
inline constexpr int lower_case = 2;
inline constexpr int capital = 3;
inline constexpr int digit = 4;
inline constexpr int punctuation = 5;
inline constexpr int kana = 6;
inline constexpr int short_text = 7;  // NFER held: the cell selects a short text
}  // namespace unit_class

// Compares the first n typed keys (n = 3: the whole key, an exact match) with the records of
// the current mode's range; on a match takes its reading and cells. Answers whether one matched.
bool lookup_text_unit(Editor& ed, int n);

// How a composition ended: a unit was found (its cells are pending), a key that is no part of a
// unit came (returned for the caller to look up), or the unit was abandoned.
enum class ComposeEnd : uint8_t { unit, key, abandoned };
struct Composed {
  ComposeEnd end = ComposeEnd::abandoned;
  uint16_t key = 0;
};
// Reads keys until they form one unit of the table, showing the keys typed so far at the cursor.
Composed compose_romaji(Editor& ed);

// The cells of a line, as the rules read them: 0 before column 1, a blank after the text.
class LineCells {
 public:
  LineCells() = default;
  LineCells(const LineCells&) = delete;
  LineCells& operator=(const LineCells&) = delete;
  LineCells(LineCells&&) = delete;
  LineCells& operator=(LineCells&&) = delete;
  virtual ~LineCells() = default;
  virtual BrailleCell cell_at(int column) const = 0;
};

// The line the text-input rules type into: the editor's line or braille field, or the cells of
// a draft line being made.
class TypingLine : public LineCells {
 public:
  virtual int column() const = 0;  // the cursor, 1-based
  virtual void move_to(int column) = 0;
  // Writes a cell at the cursor, inserted or overwriting; the cursor moves past it.
  virtual void put(BrailleCell cell, bool insert) = 0;
  // Inserts a cell before the one left of the cursor; the cursor stays after that one.
  virtual void put_behind(BrailleCell cell) = 0;
  // The blank after a full stop or a comma.
  virtual void blank_after() = 0;
  // Whether the cursor stands at the line's last cell or past it.
  virtual bool at_line_end() const = 0;
};

// What the rules are asked for.
struct TypingRules {
  int level = 0;         // 0 no indicators .. 3 the blanks after punctuation too
  bool english = false;  // grade 2 or a Japanese-English view
  bool insert_mode = false;
  bool one_space_after_period = false;
  // A kana that reads as a digit takes the connector after a number with a thousands mark too.
  bool connector_after_separator = false;
};

// What the cells around the cursor say, before a unit is written.
struct TextContext {
  bool english = false;         // grade 2 or a Japanese-English view
  bool in_number = false;       // the cells before the cursor go back to a number sign
  bool separator_seen = false;  // an apostrophe within that number
  bool letter_run = false;      // the cursor stands after letters
  int next_kind = 0;  // the cell at the cursor: 0 none, 1 a letter cell, 2 a digit of the number
  int capital_state = 0;  // 0 none, 1 capital sign, 2 double capital sign (a word in capitals)
  int letters = 0;        // letters after the capital sign
};
TextContext scan_context(const TypingLine& line, bool english);
// Whether the cells up to `column` (going left) form a number: they reach a number sign.
bool number_before(const LineCells& line, bool english, int column, bool* separator_seen = nullptr);
bool number_before(const Editor& ed, int column, bool* separator_seen = nullptr);

// Writes the cell of a unit of `kind` (unit_class) at the line's cursor with the indicators the
// rules ask for. Answers whether an indicator was left after the cursor, for the unit's further
// cells to go before it.
bool place_unit_cell(TypingLine& line, BrailleCell cell, int kind, const TypingRules& rules);

// Rewrites the kana before the cursor for a small kana or a voicing mark. False (and the error
// signal) when no rule fits; then nothing has changed.
bool apply_modifier(Editor& ed, uint8_t modifier);

// The cell in `column` of the line being edited: 0 before column 1, a blank after the text.
BrailleCell input_cell_at(const Editor& ed, int column);
// Writes a cell at the cursor the way a typed cell goes, inserted or overwriting as asked;
// insert_mode is left as the user set it.
void write_input_cell(Editor& ed, BrailleCell cell, bool insert);
// Whether typed cells are refused here (an ink-only view, a full page store).
bool typing_refused(const Editor& ed);

}  // namespace tevo
