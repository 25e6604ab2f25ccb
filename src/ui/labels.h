#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace tevo {

struct Editor;

// The function-key label row (row text_rows + 3): ten labels of six columns. Sets 0 to 3 follow
// the shift keys (none, SHIFT, CTRL, GRPH), set 4 is the kana display menu's.
inline constexpr int kLabelSetPlain = 0;
inline constexpr int kLabelSetShift = 1;
inline constexpr int kLabelSetCtrl = 2;
inline constexpr int kLabelSetGrph = 3;
inline constexpr int kLabelSetKanaMenu = 4;

// Screen columns (from 0) of the ten labels: a gap of three more columns after the fifth.
inline constexpr std::array<int, 10> kLabelColumns = {4, 11, 18, 25, 32, 42, 49, 56, 63, 70};

// The six CP932 bytes of label `index` (0..9) of a set, with the labels that follow the
// settings filled in (page or screen unit, input method, external programs, print key).
std::string label_text(const Editor& ed, int set, int index);

// Draws a label set and remembers it as the one shown.
void show_labels(Editor& ed, int set);
// The key reader's entry: the label row follows the shift keys held.
inline void draw_labels(Editor& ed, int set) {
  show_labels(ed, set);
}
// The function-key label row follows the shift keys: set 0 plain, 1 SHIFT, 2 CTRL, 3 GRPH.
void show_shift_labels(Editor& ed, int set);
// The label set for a shift modifier of a key code: 08h GRPH (or SHIFT with CTRL), FEh SHIFT,
// FDh CTRL, anything else the plain set.
int label_set_for_modifier(uint8_t modifier);
// Draws ten labels of a menu (CP932, each cut or padded to six columns).
void show_label_texts(Editor& ed, const std::array<std::string, 10>& labels);

// The labels that follow settings: redrawn when their set is on the row.
void set_input_method_label(Editor& ed);
void set_external_labels(Editor& ed);
// Flips scroll_by_page; with `speak` says the new unit; renames the f4 and f5 labels.
void toggle_scroll_unit(Editor& ed, bool speak);

}  // namespace tevo
