#include "print/print_menu.h"

#include <array>
#include <string>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "platform/text_screen.h"
#include "print/print_job_state.h"
#include "print/print_labels.h"
#include "print/print_run.h"
#include "serial/link_menu.h"
#include "speech/speech.h"
#include "ui/ask_number.h"
#include "ui/labels.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/printer_glyphs.h"
#include "ui/prompt_keys.h"
#include "ui/screen.h"

namespace tevo {

namespace {

constexpr uint8_t kF1 = 0xE0;
constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kReturn = 0x0D;

std::string label(int row) {
  return sj(kPrintLabels[static_cast<size_t>(row)].display);
}

// Row (from 0) of menu line k (1..10).
int line_row(const Editor& ed, int k) {
  return ed.settings.text_rows - 9 + k - 1;
}

void write_at(Editor& ed, int k, int column, const std::string& text) {
  write_clipped(ed, line_row(ed, k), column - 1, text, platform::attr::white);
}

void draw_lines(Editor& ed) {
  for (int k = 1; k <= 10; ++k) {
    std::string line = sj(kPrintMenuLines[static_cast<size_t>(k - 1)]);
    if (k == 1) line.replace(72, 4, ed.settings.print_option_eq ? "ON =" : "OFF ");
    line.resize(80, ' ');
    write_at(ed, k, 1, line);
  }
}

void draw_values(Editor& ed) {
  const Settings& s = ed.settings;
  const int kind = s.printer_model <= static_cast<int>(PrinterModel::fmpr) ? 3 : 4;
  write_at(ed, 2, 2, label(s.print_target));
  write_at(ed, 3, 2, label(s.ink_lines));
  write_at(ed, 4, 2, label(s.printer_model));
  write_at(ed, 4, 11, label(kind));
  write_at(ed, 5, 2, label(s.print_port));
  write_at(ed, 7, 2, label(s.print_sides));
  write_at(ed, 8, 58, label(s.page_feed));
  write_at(ed, 6, 3, format_text("%2d", s.print_left_margin));
  write_at(ed, 8, 3, format_text("%2d", s.print_copies));
  write_at(ed, 9, 3, format_text("%2d", s.print_page_lines));
  std::array<std::string, 10> keys;
  for (size_t i = 0; i < keys.size(); ++i) keys[i] = sj(kPrintKeyLabels[i]);
  keys[0] = label(s.print_target);
  keys[1] = label(s.ink_lines);
  keys[2] = label(s.printer_model);
  keys[4] = label(s.print_sides);
  show_label_texts(ed, keys);
}

void speak_name(Editor& ed, int row) {
  const std::string_view spoken = kPrintLabels[static_cast<size_t>(row)].spoken;
  if (!spoken.empty()) send_message(ed, {.spoken = sj(spoken)});
}

void ask_setting(Editor& ed, int* value, int row, const char* spoken, int lowest, int highest) {
  NumberField field;
  field.label_column = 2;
  field.input_column = 3;
  field.value = value;
  field.width = 2;
  field.label = "[";
  field.spoken = format_text(sj(spoken).c_str(), "");
  field.plain = field.spoken;
  field.lowest = lowest;
  field.beyond = highest + 1;
  ask_number(ed, field, row);
}

// A setting that one key chooses: the key, the setting, its value.
struct ChoiceKey {
  uint8_t key;
  int OptionSettings::*setting;
  int value;
};
constexpr std::array<ChoiceKey, 23> kChoiceKeys = {{
    {'G', &OptionSettings::print_target, 0},   {'H', &OptionSettings::print_target, 1},
    {'I', &OptionSettings::print_target, 2},   {'1', &OptionSettings::ink_lines, 17},
    {'2', &OptionSettings::ink_lines, 16},     {'3', &OptionSettings::ink_lines, 18},
    {'N', &OptionSettings::printer_model, 5},  {'E', &OptionSettings::printer_model, 6},
    {'F', &OptionSettings::printer_model, 7},  {'7', &OptionSettings::printer_model, 8},
    {'A', &OptionSettings::printer_model, 9},  {'V', &OptionSettings::printer_model, 10},
    {'Z', &OptionSettings::printer_model, 11}, {'C', &OptionSettings::printer_model, 12},
    {'W', &OptionSettings::printer_model, 13}, {'X', &OptionSettings::print_port, 14},
    {'S', &OptionSettings::print_port, 15},    {'K', &OptionSettings::print_sides, 19},
    {'R', &OptionSettings::print_sides, 20},   {'O', &OptionSettings::print_sides, 21},
    {'U', &OptionSettings::print_sides, 22},   {'J', &OptionSettings::page_feed, 0},
    {kF1 + 6, &OptionSettings::print_port, 0},
}};

int cycled(int value, int low, int high) {
  return value >= high ? low : value + 1;
}

}  // namespace

void print_menu(Editor& ed) {
  Settings& s = ed.settings;
  send_message(ed, {.plain = sj("ｲﾝｻﾂ ﾒﾆｭｰ  PF1-7 ")});
  bool full = true;
  for (;;) {
    if (full) draw_lines(ed);
    full = false;
    draw_values(ed);
    send_message(
        ed,
        {.spoken = sj("ｲﾝｻﾂ ﾒﾆｭｰ "),
         .plain = sj("ｲﾝｻﾂ ﾒﾆｭｰ P ｶｲｼ ESC ﾁｭｳｼ"),
         .display = sj("印刷設定をしてください。よければ [P]or[ﾘﾀｰﾝ] で印刷開始、中止は[ESC] ? ")});
    const uint8_t key = ReadMenuKey(ed);
    int* changed = nullptr;
    for (const ChoiceKey& c : kChoiceKeys) {
      if (c.key != key) continue;
      changed = &(s.*c.setting);
      if (c.key == 'J') {
        *changed = *changed == kPageFeedOn ? 24 : kPageFeedOn;
      } else if (c.key == kF1 + 6) {
        *changed = *changed == kPortSerial ? kPortCentronics : kPortSerial;
      } else {
        *changed = c.value;
      }
    }
    switch (key) {
      case kF1:
        changed = &s.print_target;
        *changed = cycled(*changed, 0, 2);
        break;
      case kF1 + 1:
        changed = &s.ink_lines;
        *changed = *changed == 17 ? 16 : *changed == 16 ? 18 : 17;
        break;
      case kF1 + 2:
        changed = &s.printer_model;
        *changed = cycled(*changed, 5, 13);
        break;
      case kF1 + 4:
        changed = &s.print_sides;
        *changed = cycled(*changed, 19, 22);
        break;
      case 'M':
      case kF1 + 3:
        ask_setting(ed, &s.print_left_margin, s.text_rows - 3, "ﾏｰｼﾞﾝ %s", 0, 99);
        continue;
      case 'B':
      case kF1 + 5:
        ask_setting(ed, &s.print_copies, s.text_rows - 1, "ﾌﾞｽｰ %s", 1, 99);
        continue;
      case 'L':
      case kF1 + 7:
        ask_setting(ed, &s.print_page_lines, s.text_rows, "ｷﾞｮｰｽｰ %s", 1, 99);
        continue;
      case '=':
        s.print_option_eq = !s.print_option_eq;
        full = true;
        continue;
      case '_':
        s.text_file_header = !s.text_file_header;
        full = true;
        continue;
      case '*':
        if (s.printer_model <= static_cast<int>(PrinterModel::fmpr)) {
          register_printer_glyphs(ed, s.printer_model - 5);
        }
        full = true;
        continue;
      case '+':
        send_message(ed, {.spoken = sj(kPrintKeyGuide)});
        continue;
      case '@':
      case kF1 + 8:
        rs_menu(ed);
        full = true;
        continue;
      case 'P':
      case kReturn:
        start_printing(ed);
        full_redraw(ed);
        full = true;
        continue;
      case kEsc:
      case kF1 + 9:
        show_labels(ed, 0);
        full_redraw(ed);
        send_message(ed, {.spoken = sj("ﾍﾝｼｭｰ")});
        return;
      default:
        break;
    }
    if (changed != nullptr) speak_name(ed, *changed);
  }
}

}  // namespace tevo
