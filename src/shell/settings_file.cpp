#include "shell/settings_file.h"

#include <array>
#include <string>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "shell/decimal.h"
#include "shell/options.h"
#include "shell/settings_io.h"
#include "ui/text_routines.h"

namespace tevo {
namespace {

constexpr size_t kLabelBytes = 6;
constexpr int kLastTabColumn = 65;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

size_t skip_blanks(std::string_view line, size_t i) {
  while (i < line.size() && is_blank(line[i])) ++i;
  return i;
}

// The number at the start of the line and the position after its digits; nullopt when the line
// does not begin with a digit.
struct LeadingNumber {
  long value;
  size_t end;
};
std::optional<LeadingNumber> leading_number(std::string_view line) {
  if (line.empty() || !is_digit(line[0])) return std::nullopt;
  size_t used = 0;
  long value = read_decimal(line, &used);
  return LeadingNumber{value, used};
}

// Section 1: "N XY", slot N 0..9 gets the colour value XY.
void colour_line(Settings& s, std::string_view line) {
  auto n = leading_number(line);
  if (!n || n->value > 9) return;
  size_t i = skip_blanks(line, n->end);
  if (i >= line.size()) return;
  char x = line[i];
  bool y_present = i + 1 < line.size() && !is_blank(line[i + 1]);
  int value;
  if (!y_present) {
    if (!is_digit(x)) return;
    value = 0x30;  // a one-digit value has always read as reverse and blink on black
  } else {
    char y = line[i + 1];
    if (!is_digit(x) && !is_digit(y)) return;
    value = ((x - '0') * 16 + (y - '0')) & 0xFF;
  }
  s.colour_settings[static_cast<size_t>(n->value)] = static_cast<uint8_t>(value);
}

// Section 2: column numbers separated by blanks, commas or tabs; stops are only added.
void tab_stop_line(Settings& s, std::string_view line) {
  size_t i = 0;
  while (i < line.size()) {
    size_t end = line.find_first_of(" ,\t", i);
    if (end == std::string_view::npos) end = line.size();
    long column = read_decimal(line.substr(i, end - i));
    if (column >= 1 && column <= kLastTabColumn) s.tab_stops[static_cast<size_t>(column)] = 1;
    i = end + 1;
  }
}

// Section 3: "N V", print setting N 0..8 becomes V + its offset when V is in its range.
struct PrintSetting {
  int OptionSettings::*field;
  int low, high, offset;
};
constexpr std::array<PrintSetting, 9> kPrintSettings = {{
    {&OptionSettings::print_target, 0, 2, 0},
    {&OptionSettings::ink_lines, 0, 2, 16},
    {&OptionSettings::printer_model, 0, 8, 5},
    {&OptionSettings::print_left_margin, 0, 99, 0},
    {&OptionSettings::print_sides, 0, 3, 19},
    {&OptionSettings::print_copies, 1, 99, 0},
    {&OptionSettings::print_port, 0, 1, 14},
    {&OptionSettings::page_feed, 0, 1, 23},
    {&OptionSettings::print_page_lines, 1, 99, 0},
}};

void print_line(Settings& s, std::string_view line) {
  auto n = leading_number(line);
  if (!n || n->value >= static_cast<long>(kPrintSettings.size())) return;
  size_t used = 0;
  long v = read_decimal(line.substr(n->end), &used);
  const PrintSetting& p = kPrintSettings[static_cast<size_t>(n->value)];
  if (used == 0 || v < p.low || v > p.high) return;
  s.*p.field = static_cast<int>(v) + p.offset;
}

// Section 4: F4 or F5, a label in double quotes, then the command line.
void external_program_line(Settings& s, std::string_view line) {
  if (line.size() < 2 || (line[0] != 'F' && line[0] != 'f')) return;
  if (line[1] != '4' && line[1] != '5') return;
  size_t i = skip_blanks(line, 2);
  if (i >= line.size() || line[i] != '"') return;
  size_t label_start = i + 1;
  size_t label_end = line.find_first_of("\"\t", label_start);
  if (label_end == std::string_view::npos) label_end = line.size();
  std::string_view label = line.substr(label_start, label_end - label_start);
  if (label.find_first_not_of(' ') == std::string_view::npos) return;

  std::string command;
  if (label_end < line.size()) {
    size_t c = skip_blanks(line, label_end + 1);
    command = std::string(line.substr(c));
    size_t last = command.find_last_not_of(" \t");
    command.resize(last == std::string::npos ? 0 : last + 1);
  }
  ExternalProgram& entry = s.external_programs[line[1] == '4' ? 0 : 1];
  entry.label = std::string(label.substr(0, fit_text(label, kLabelBytes)));
  entry.command = command;
}

// Section 5: "N name", N 0 the memo dictionary, 1..3 the extra help files.
void file_name_line(Settings& s, std::string_view line) {
  auto n = leading_number(line);
  if (!n || n->value > 3) return;
  size_t start = line.find_first_not_of(" \"\t", n->end);
  if (start == std::string_view::npos) return;
  size_t end = line.find_first_of(" \"\t", start);
  std::string_view name = line.substr(start, end == std::string_view::npos ? end : end - start);
  size_t entry = n->value == 0 ? 1 : static_cast<size_t>(n->value) + 2;
  s.reference_files[entry] = std::string(name);
}

}  // namespace

bool read_settings_lines(Editor& ed, std::string_view path) {
  char section = 0;  // none before the first '*' line
  return for_each_line(path, [&](std::string_view line) {
    // A line ends at its first CR (or NUL): no value keeps a line end.
    line = line.substr(0, line.find_first_of(std::string_view("\r\0", 2)));
    if (line.find_first_not_of(" \t") == std::string_view::npos) return;
    if (line[0] == '*') {
      section = line.size() > 1 ? line[1] : 0;
      return;
    }
    Settings& s = ed.settings;
    switch (section) {
      case '0':
        apply_option_word(ed, line);
        break;
      case '1':
        colour_line(s, line);
        break;
      case '2':
        tab_stop_line(s, line);
        break;
      case '3':
        print_line(s, line);
        break;
      case '4':
        external_program_line(s, line);
        break;
      case '5':
        file_name_line(s, line);
        break;
      default:
        break;
    }
  });
}

void read_settings_file(Editor& ed, std::string_view program_path, std::string_view program_dir) {
  Settings& s = ed.settings;
  s.program_path = argument_to_cp932(program_path);
  s.program_drive.clear();
  s.program_dir = join_path(argument_to_cp932(program_dir), "");
  if (s.program_dir.empty()) s.program_dir = "./";
  s.reference_files[0] = s.program_dir + "NOTE.DIC";
  s.reference_files[2] = s.program_dir + "HELP.DOC";

  auto path = find_file("", "TEVO.DEF");
  if (!path) path = find_file(s.program_dir, "TEVO.DEF");
  if (path) read_settings_lines(ed, *path);
}

}  // namespace tevo
