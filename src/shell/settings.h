#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "shell/setting_values.h"

namespace tevo {

// An external-program key of the CTRL label row (F4, F5).
struct ExternalProgram {
  std::string label;  // at most 6 characters
  std::string command;
  bool operator==(const ExternalProgram&) const = default;
};

// The option group: reset by reset_option_settings, changed by options, section 0 of TEVO.DEF
// and the menus. Member initialisers hold the defaults.
struct OptionSettings {
  int text_rows = 22;  // 22 or 17
  int kana_view = 0;   // a KanaView, read and set through view()
  int kana_mode = 2;   // the back-translated KanaView that view() becomes: translation_mode()
  bool cellwise_kana = false;
  bool reversed_view = true;
  bool line_numbers = true;
  bool no_underline = true;
  // The kana text export writes UTF-8 (braille cells as Unicode braille) for Linux tools.
  bool kana_text_utf8 = false;
  bool cursor_row_underline = false;
  int cell_grid = 2;  // a CellGrid: grid()
  bool graphic_guide = true;
  bool graphics_16_colour = false;
  bool scroll_by_page = false;
  bool cursor_blink = true;
  bool braille_font = false;
  // Ten colour values XY, one byte each (X * 16 + Y).
  std::array<uint8_t, 10> colour_settings = {0x02, 0x06, 0x07, 0x16, 0x07,
                                             0x06, 0x16, 0x07, 0x00, 0x00};
  bool page_lines_on = true;
  bool one_space_after_period = false;
  // Put back when English grade 2 ends (grade 2 forces both on).
  bool saved_one_space_after_period = false;
  bool saved_cursor_row_underline = false;
  bool two_spaces_after_mark = true;
  int buzzer_column = 0;
  bool check_u = false;
  bool check_long_vowel = false;
  int grade2_mode = 0;  // a Grade2Mode: grade2()
  bool read_only = false;
  bool make_backup = true;
  bool confirm_overwrite = false;
  int keyboard_type = 0;  // 0..5
  bool text_input = false;
  int text_input_romaji = 2;  // a TextInputKind: text_input_kind()
  int text_input_level = 2;   // 0..3
  bool key_click = false;
  bool beep_on_messages = false;
  bool typed_feedback_beep = true;
  int speech_device = 0;  // 0 none, else the device 1..7: speech_on()
  int speech_speed = '3';
  int read_mode = 2;  // a ReadMode: reading()
  bool read_skip = true;
  bool breath_pause = false;
  bool speak_on_move = false;
  bool speak_typed = false;
  bool notetaker_link = false;
  bool notetaker_upper = false;
  bool pin_display_link = false;
  int serial_speed_code = 4;
  bool serial_flow_control = true;
  bool print_option_eq = true;
  int print_target = 0;
  int ink_lines = 17;
  int printer_model = 5;
  int print_left_margin = 10;
  int print_sides = 19;
  int print_copies = 1;
  int print_port = 14;
  int page_feed = 23;
  int print_page_lines = 66;
  bool text_file_header = false;

  // The settings that hold one of a set of named values, by their names. The numbers stored are
  // those of the settings file and the options.
  KanaView view() const { return static_cast<KanaView>(kana_view); }
  KanaView translation_mode() const { return static_cast<KanaView>(kana_mode); }
  Grade2Mode grade2() const { return static_cast<Grade2Mode>(grade2_mode); }
  CellGrid grid() const { return static_cast<CellGrid>(cell_grid); }
  ReadMode reading() const { return static_cast<ReadMode>(read_mode); }
  TextInputKind text_input_kind() const { return static_cast<TextInputKind>(text_input_romaji); }
  bool speech_on() const { return speech_device != 0; }
  void set_view(KanaView v) { kana_view = static_cast<int>(v); }
  void set_translation_mode(KanaView v) { kana_mode = static_cast<int>(v); }
  void set_grade2(Grade2Mode m) { grade2_mode = static_cast<int>(m); }
  void set_grid(CellGrid g) { cell_grid = static_cast<int>(g); }
  void set_reading(ReadMode m) { read_mode = static_cast<int>(m); }
  void set_text_input_kind(TextInputKind k) { text_input_romaji = static_cast<int>(k); }

  bool operator==(const OptionSettings&) const = default;
};

// The start group: set once at start-up by reset_state.
struct StartSettings {
  int cells_per_line = 32;
  int lines_per_page = 22;
  int new_cells_per_line = 32;
  int new_lines_per_page = 22;
  bool word_wrap = true;
  bool guide_line = true;
  bool insert_mode = true;
  bool ink_only_view = false;
  bool keep_profile = false;
  int start_line = 2;
  int start_drive = -1;  // none
  int dictionary_scope = 2;
  int notetaker_kind = 0;
  std::string short_text_file;  // CP932, like every path held by the program
  // 0 note dictionary, 1 memo dictionary, 2 help file, 3..5 extra help files.
  std::array<std::string, 6> reference_files = {"NOTE.DIC", "MEMO.DIC", "HELP.DOC", "", "", ""};
  std::array<ExternalProgram, 2> external_programs;
  // Profile position, from TEVO.PRF.
  std::string profile_name;
  int profile_line = 1;
  int profile_row = 1;
  int profile_column = 1;

  // Tab stops for columns 1..65 (index = column).
  std::array<uint8_t, 66> tab_stops{};

  // Paths of the program. program_dir (ending in '/') is where TEVO.DEF, TEVO.TDF, the
  // dictionaries and the sibling programs live; program_drive is empty on Linux.
  std::string program_path;
  std::string program_drive;
  std::string program_dir;

  bool operator==(const StartSettings&) const = default;
};

// The one program-wide record of environment values. The two groups are bases so that each can
// be reset on its own while every field is still reached as settings.name.
struct Settings : OptionSettings, StartSettings {
  bool operator==(const Settings&) const = default;
};

struct Editor;

// The start group and the state of the document, the editing loop and the screen, then
// reset_option_settings. Called once at start-up, before the page store is made.
void reset_state(Editor& ed);
// The option group's defaults, the ten colour slots included.
void reset_option_settings(Editor& ed);
// The settings part of the English grade-2 switch: grade2_mode steps off, passages,
// english_lines, off; on, it forces
// the cursor-row underline, one blank after a full stop and the Japanese-English view; off, it
// puts the saved copies and the mixed view back. (Option E; the command adds redraw and speech.)
void step_grade2_settings(Settings& s);

}  // namespace tevo
