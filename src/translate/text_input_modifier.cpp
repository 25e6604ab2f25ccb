// A small kana or a voicing mark typed after a kana: the kana's cells are rewritten into the
// two-cell form of the sound.
#include "editor/editor.h"
#include "translate/half_width.h"
#include "translate/kana_tables.h"
#include "translate/text_input.h"
#include "translate/text_input_modifiers.h"
#include "ui/message_route.h"

namespace tevo {
namespace {

using text_input::kModifierRules;
using text_input::ModifierRule;
using text_input::RuleKind;

constexpr BrailleCell kConnector = '-';

constexpr uint8_t code_of(std::string_view half_width) {
  return pack_half_width<1>(half_width).b[0];
}
constexpr uint8_t kVoicingMark = code_of(text_input::kVoicedMarkModifier);
constexpr uint8_t kSemiVoicingMark = code_of(text_input::kSemiVoicedMarkModifier);

bool in(BrailleCell c, std::string_view set) {
  return c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

const ModifierRule* find_rule(uint8_t modifier, RuleKind kind, BrailleCell p) {
  for (const ModifierRule& r : kModifierRules) {
    if (code_of(r.modifier) == modifier && r.kind == kind && in(p, r.p_cells)) return &r;
  }
  return nullptr;
}

// Overwrites the cells from `column` on with `cells`; the cursor ends after them.
void overwrite_from(Editor& ed, int column, std::initializer_list<BrailleCell> cells) {
  ed.doc.cursor_column = column;
  for (BrailleCell c : cells) write_input_cell(ed, c, false);
}

// A connector that stood between a number and this kana: it goes, since the rewritten kana no
// longer reads as a digit.
bool connector_to_drop(const Editor& ed, int column) {
  return input_cell_at(ed, column - 2) == kConnector && number_before(ed, column - 3);
}

bool refuse(Editor& ed) {
  send_message(ed, {.beep = Beep::error});
  return false;
}

bool voice(Editor& ed, uint8_t modifier, int column, BrailleCell p, BrailleCell q) {
  const bool voiced = modifier == kVoicingMark;
  // A kana already voiced or semi-voiced takes no other mark.
  if (q == text_input::kVoicedSign || q == text_input::kSemiVoicedSign) return refuse(ed);
  if (!in(p, voiced ? kana::kVoicedCells : kana::kSemiVoicedCells)) return refuse(ed);
  const BrailleCell sign = voiced ? text_input::kVoicedSign : text_input::kSemiVoicedSign;
  if (voiced && p == text_input::kVoicedDropsConnector && connector_to_drop(ed, column)) {
    overwrite_from(ed, column - 2, {sign, p});
    return true;
  }
  overwrite_from(ed, column - 1, {sign});
  write_input_cell(ed, p, true);
  return true;
}

}  // namespace

bool apply_modifier(Editor& ed, uint8_t modifier) {
  if (typing_refused(ed)) return false;
  const int column = ed.doc.cursor_column;
  if (column <= 1) return refuse(ed);
  const BrailleCell p = input_cell_at(ed, column - 1);
  // The cell before P counts only when there are two cells before the cursor.
  const BrailleCell q = column >= 3 ? input_cell_at(ed, column - 2) : 0;
  if (modifier == kVoicingMark || modifier == kSemiVoicingMark) {
    return voice(ed, modifier, column, p, q);
  }
  const RuleKind kind = q == text_input::kVoicedSign       ? RuleKind::kVoiced
                        : q == text_input::kSemiVoicedSign ? RuleKind::kSemi
                                                           : RuleKind::kPlain;
  const ModifierRule* rule = find_rule(modifier, kind, p);
  if (rule == nullptr) return refuse(ed);
  const auto x = static_cast<BrailleCell>(rule->x), y = static_cast<BrailleCell>(rule->y);
  if (kind != RuleKind::kPlain || (rule->drops_connector && connector_to_drop(ed, column))) {
    overwrite_from(ed, column - 2, {x, y});
    return true;
  }
  // The kana grows by a cell: in insert mode the cell after it stays, and so does an indicator
  // just put after the kana.
  overwrite_from(ed, column - 1, {x});
  write_input_cell(ed, y, ed.settings.insert_mode != 0 || ed.text_input.indicator_after);
  return true;
}

}  // namespace tevo
