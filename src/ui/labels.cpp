/*
 * Builds the row of ten function-key labels, draws it, and remembers in ed.screen.label_set which
 * set is on the screen. Texts come from a fixed table, except for a few that label_text picks from
 * the current settings. Code that changes such a setting therefore asks for a redraw afterwards,
 * which happens only if the affected set is showing; otherwise the new text appears when that set
 * is next drawn.
 */
#include "ui/labels.h"

#include <algorithm>

#include "commands/function_key_labels.h"
#include "editor/editor.h"
#include "platform/cp932.h"
#include "ui/colours.h"
#include "ui/keyboard_input.h"
#include "ui/message_route.h"
#include "ui/screen_row.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

std::string six_columns(std::string text) {
  pad_with_blanks(text, kLabelBytes);
  return text;
}

int label_row(const Editor& ed) {
  return ed.settings.text_rows + 2;
}

void write_labels(Editor& ed, const std::array<std::string, 10>& labels) {
  const uint8_t colour = slot_attribute(ed.settings, kSlotLabels);
  ScreenRow row;
  for (size_t i = 0; i < labels.size(); ++i) {
    // Padding to the label's own column first makes the gaps between labels.
    row.pad_to(kLabelColumns[i]);
    row.add(six_columns(labels[i]), colour);
  }
  row.write(*ed.platform.screen, label_row(ed));
}

void redraw_if_shown(Editor& ed, std::initializer_list<int> sets) {
  if (std::find(sets.begin(), sets.end(), ed.screen.label_set) != sets.end()) {
    show_labels(ed, ed.screen.label_set);
  }
}

}  // namespace

std::string label_text(const Editor& ed, int set, int index) {
  const Settings& s = ed.settings;
  // Checked before the casts to size_t, where -1 would become a huge index; a bad set or index
  // gives a blank label of full width.
  if (set < 0 || set >= kLabelSets || index < 0 || index >= kLabelsPerSet) {
    return std::string(kLabelBytes, ' ');
  }
  std::string_view text = function_key_labels[static_cast<size_t>(set)][static_cast<size_t>(index)];
  if (set == kLabelSetPlain && index == 3) {
    text = s.scroll_by_page ? kLabelPreviousPage : kLabelPreviousScreen;
  } else if (set == kLabelSetPlain && index == 4) {
    text = s.scroll_by_page ? kLabelNextPage : kLabelNextScreen;
  } else if (set == kLabelSetPlain && index == 9) {
    text = !s.text_input                                  ? kLabelSixKeyInput
           : s.text_input_kind() == TextInputKind::romaji ? kLabelRomajiInput
                                                          : kLabelKanaInput;
  } else if (set == kLabelSetCtrl && (index == 3 || index == 4)) {
    // Indexes 3 and 4 map to external programs 0 and 1. An empty user label falls through to the
    // table's text. The user's label skips sj, so it must already be in the row's encoding.
    const std::string& user = s.external_programs[static_cast<size_t>(index - 3)].label;
    if (!user.empty()) return six_columns(user);
  } else if (set == kLabelSetCtrl && index == 8) {
    text = s.serial_speed_code != 0 ? kLabelPrint : kLabelBlank;
  }
  return six_columns(sj(text));
}

void show_labels(Editor& ed, int set) {
  // Out-of-range sets go to the nearest end, so -1 draws set 0, and the clamped number is what
  // gets remembered.
  set = std::clamp(set, 0, kLabelSets - 1);
  std::array<std::string, 10> labels;
  for (int i = 0; i < kLabelsPerSet; ++i) labels[static_cast<size_t>(i)] = label_text(ed, set, i);
  write_labels(ed, labels);
  ed.screen.label_set = set;
}

// The key reader's label row, following the shift keys.
void show_shift_labels(Editor& ed, int set) {
  show_labels(ed, set);
}

int label_set_for_modifier(uint8_t modifier) {
  switch (modifier) {
    case key_modifier::grph:
      return kLabelSetGrph;
    case key_modifier::shift:
      return kLabelSetShift;
    case key_modifier::ctrl:
      return kLabelSetCtrl;
    default:
      return kLabelSetPlain;
  }
}

void show_label_texts(Editor& ed, const std::array<std::string, 10>& labels) {
  write_labels(ed, labels);
  // No set has the number -1, so later setting changes don't redraw over the caller's labels.
  ed.screen.label_set = -1;
}

// Call after the input mode has changed: the label at index 9 is read from the settings during the
// redraw.
void set_input_method_label(Editor& ed) {
  redraw_if_shown(ed, {kLabelSetPlain});
}

void set_external_labels(Editor& ed) {
  redraw_if_shown(ed, {kLabelSetCtrl});
}

void toggle_scroll_unit(Editor& ed, bool speak) {
  auto& s = ed.settings;
  // Flipped before the message and the redraw, as both read the new value.
  s.scroll_by_page = !s.scroll_by_page;
  if (speak) {
    static const std::string kByPage = sj("ﾍﾟｰｼﾞﾀﾝｲ"), kByScreen = sj("ｶﾞﾒﾝﾀﾝｲ");
    send_message(ed, {.spoken = s.scroll_by_page ? kByPage : kByScreen});
  }
  redraw_if_shown(ed, {kLabelSetPlain});
}

}  // namespace tevo
