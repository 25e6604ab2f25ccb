/*
 * Shows a menu, reads keys until one belongs to it, and carries out the line that key chooses.
 * Each entry point hands its key table, labels and texts to one shared loop. The loop looks the
 * key up in the table, passes the line found to a single switch over the actions, and repeats
 * while the switch answers true. The function keys are programmed before the loop and cleared
 * after it, so whichever line closes the menu, the same clean-up follows.
 */
#include <array>
#include <span>
#include <string>

#include "commands/command_table.h"
#include "commands/handlers.h"
#include "commands/mode_menu_keys.h"
#include "commands/setting_toggles.h"
#include "editor/editor.h"
#include "platform/cp932.h"
#include "reference/dictionary_choice.h"
#include "serial/link_menu.h"
#include "shell/environment_setup.h"
#include "shell/settings_file.h"
#include "ui/ask_number.h"
#include "ui/grade2_switch.h"
#include "ui/kana_key_table.h"
#include "ui/kana_view_menu.h"
#include "ui/key_definitions.h"
#include "ui/keyboard_input.h"
#include "ui/labels.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"
#include "ui/screen.h"
#include "ui/status_line.h"

// The three mode menus: one-key menus over the settings.

namespace tevo {
namespace {

// What sets one menu apart from another. The texts are UTF-8 and go through sj only when they are
// shown or spoken. `labels` is a reference because show_menu_labels recognises menu 3 by the
// address of its array; a copy would not be recognised.
struct ModeMenuForms {
  std::span<const ModeMenuKey> keys;
  const std::array<const char*, 10>& labels;
  const char* spoken;
  const char* plain;
  const char* display;
  const char* help;  // spoken by +
};

// A zero field means the line has no such key, so zeros are skipped before comparing. The line
// {'#', 0xE6, confirm_overwrite, 0, true, 0xA7} is chosen by '#', by f7 (0xE6), by the byte 0xA7
// or by the kana on the # key. The environment line has key 0 and kana false, so 0xE8 alone
// chooses it. Letters are compared without folding case, and the tables hold upper case.
bool chooses(const ModeMenuKey& line, uint8_t key) {
  if (line.key != 0 && line.key == key) return true;
  if (line.function_key != 0 && line.function_key == key) return true;
  if (line.extra_kana != 0 && line.extra_kana == key) return true;
  return line.kana && same_key_kana(line.key) == key;
}

// The first matching line in table order wins. The pointer leads into the constant table behind
// the span, so it stays valid after the call.
const ModeMenuKey* menu_key(std::span<const ModeMenuKey> keys, uint8_t key) {
  // Zero chooses no line, whatever same_key_kana may answer for a line.
  if (key == 0) return nullptr;
  for (const auto& line : keys) {
    if (chooses(line, key)) return &line;
  }
  return nullptr;
}

// The type reaches SetKeyboardLayout only through the settings, so it is stored before the call.
void set_keyboard_type(Editor& ed, int type) {
  ed.settings.keyboard_type = type;
  SetKeyboardLayout(ed);
  show_status(ed);
}

void ask_buzzer_column(Editor& ed) {
  // In CP932 a full-width character takes two bytes and two screen columns, so the byte count is
  // also the label's width: 18 characters give 36, and the input starts at column 37.
  const std::string label = sj("ブザーを鳴らす桁（０は鳴らさない）：");
  const NumberField field{.label_column = 1,
                          .input_column = static_cast<int>(label.size()) + 1,
                          .value = &ed.settings.buzzer_column,
                          .width = 2,
                          .label = label,
                          .spoken = sj("ﾌﾞｻﾞｰ ｦ ﾅﾗｽ ｹ'ﾀ"),
                          .plain = sj("ﾌﾞｻﾞｰ ｦ ﾅﾗｽ ｹﾀ"),
                          .lowest = 0,
                          .beyond = ed.settings.cells_per_line + 1};
  // The result is not looked at, since the number goes into the setting through `value`. `beyond`
  // is the first number refused: with 32 cells per line it is 33, and 0 to 32 can be entered.
  ask_number(ed, field, message_row(ed) + 1);
}

// The environment set-up program, then the option settings from their defaults and TEVO.DEF
// again (the command line's options are not applied again), and the screen rebuilt.
void environment_again(Editor& ed) {
  environment_setup(ed, false);
  // The reset must come before the file is read: an option the file does not name then has its
  // default, not the value from before the set-up.
  reset_option_settings(ed);
  // Copies, not references into ed.settings, so the arguments stay the same whatever the read does
  // to the settings.
  const std::string path = ed.settings.program_path, dir = ed.settings.program_dir;
  read_settings_file(ed, path, dir);
  full_redraw(ed);
  show_status(ed);
}

// Runs one line; answers whether the menu stays.
bool run(Editor& ed, const ModeMenuKey& line, const ModeMenuForms& forms) {
  Settings& s = ed.settings;
  // Three actions can answer true and keep the menu open: the spoken help, the notetaker line feed
  // while its link is off, and an extra help file that was not chosen. The switch has no default,
  // so a compiler that checks enum switches can point out a new action without a case.
  switch (line.action) {
    case ModeAction::braille_font:
      flip_setting(ed, SettingToggle::braille_font);
      return false;
    case ModeAction::face:
      FaceToggle(ed);
      return false;
    case ModeAction::kana_display:
      kana_view_menu(ed);
      DisplayKana(ed);
      return false;
    case ModeAction::cell_grid:
      // Any grid other than off is switched off, and switching on gives the whole-line grid, so
      // another kind of grid is not restored by pressing the key twice.
      s.set_grid(s.grid() == CellGrid::off ? CellGrid::whole_line : CellGrid::off);
      full_redraw(ed);
      return false;
    case ModeAction::line_numbers:
      LineNumbersToggle(ed);
      return false;
    case ModeAction::make_backup:
      flip_setting(ed, SettingToggle::make_backup);
      return false;
    case ModeAction::confirm_overwrite:
      flip_setting(ed, SettingToggle::confirm_overwrite);
      return false;
    case ModeAction::check_long_vowel:
      flip_setting(ed, SettingToggle::check_long_vowel);
      return false;
    case ModeAction::check_u:
      flip_setting(ed, SettingToggle::check_u);
      return false;
    case ModeAction::keyboard_type:
      set_keyboard_type(ed, line.value);
      return false;
    case ModeAction::keep_profile:
      flip_setting(ed, SettingToggle::keep_profile);
      return false;
    case ModeAction::scroll_unit:
      toggle_scroll_unit(ed, true);
      return false;
    case ModeAction::word_wrap:
      WordWrapToggle(ed);
      return false;
    case ModeAction::page_lines:
      flip_setting(ed, SettingToggle::page_lines);
      return false;
    case ModeAction::grade2:
      Grade2Cycle(ed);
      return false;
    case ModeAction::read_only:
      ReadOnlyToggle(ed);
      return false;
    case ModeAction::tab_ruler:
      TabRulerToggle(ed);
      return false;
    case ModeAction::buzzer_column:
      ask_buzzer_column(ed);
      return false;
    case ModeAction::serial_settings:
      rs_menu(ed);
      return false;
    case ModeAction::pin_commands:
      link_toggle(ed);
      return false;
    case ModeAction::speech_device:
      SpeechDeviceSelect(ed);
      return false;
    case ModeAction::environment:
      environment_again(ed);
      return false;
    case ModeAction::key_click:
      flip_setting(ed, SettingToggle::key_click);
      return false;
    case ModeAction::buzzer:
      BuzzerToggle(ed);
      return false;
    case ModeAction::one_space_after_period:
      flip_setting(ed, SettingToggle::one_space_after_period);
      return false;
    case ModeAction::two_spaces_after_mark:
      flip_setting(ed, SettingToggle::two_spaces_after_mark);
      return false;
    case ModeAction::guide_line:
      flip_setting(ed, SettingToggle::guide_line);
      return false;
    case ModeAction::no_underline:
      toggle_no_underline(ed);
      return false;
    case ModeAction::read_mode:
      ReadModeMenu(ed);
      return false;
    case ModeAction::cursor_row_underline:
      flip_setting(ed, SettingToggle::cursor_row_underline);
      return false;
    case ModeAction::typed_feedback_beep:
      flip_setting(ed, SettingToggle::typed_feedback_beep);
      return false;
    case ModeAction::pin_display_link:
      s.pin_display_link = !s.pin_display_link;
      // The two links are kept opposite here: switching the pin display link on switches the
      // notetaker link off, and the reverse.
      s.notetaker_link = !s.pin_display_link;
      show_status(ed);
      return false;
    case ModeAction::notetaker_upper:
      s.notetaker_upper = !s.notetaker_upper;
      s.notetaker_link = !s.notetaker_link;
      show_status(ed);
      return false;
    case ModeAction::notetaker_cursor:
      command_not_available(ed);
      return false;
    case ModeAction::notetaker_line_feed:
      // Only while the notetaker link is on; otherwise the menu keeps waiting.
      if (!s.notetaker_link) return true;
      command_not_available(ed);
      return false;
    case ModeAction::dictionary_name:
      choose_reference_file(ed, 0);
      return false;
    case ModeAction::dictionary_both:
      DictionaryUseBoth(ed);
      return false;
    case ModeAction::dictionary_note:
      DictionaryUseNote(ed);
      return false;
    case ModeAction::dictionary_memo:
      DictionaryUseMemo(ed);
      return false;
    case ModeAction::help_file:
      choose_reference_file(ed, 1);
      return false;
    case ModeAction::extra_help_file:
      // Values 1 to 3 become file numbers 2 to 4, after 0 for the dictionary and 1 for the help
      // file. The answer is negated: true from the choice closes the menu.
      return !choose_reference_file(ed, line.value + 1);
    case ModeAction::spoken_help:
      send_message(ed, {.spoken = sj(forms.help)});
      return true;
    case ModeAction::help_viewer:
      Help(ed);
      return false;
    case ModeAction::leave:
      return false;
  }
  return false;
}

void show_menu_labels(Editor& ed, const ModeMenuForms& forms) {
  std::array<std::string, 10> labels;
  for (size_t i = 0; i < labels.size(); ++i) labels[i] = sj(forms.labels[i]);
  // Compares addresses, not contents.
  if (&forms.labels == &kModeMenu3Labels) {
    // An extra help file that is not named has no label.
    for (size_t k = 0; k < 3; ++k) {
      // True for an empty name as well as one of blanks only. Entries 3 to 5 go with labels 5 to
      // 7, which sit over f6 to f8. Only the label is blanked; the key still chooses its line.
      if (ed.settings.reference_files[3 + k].find_first_not_of(' ') == std::string::npos) {
        labels[5 + k] = "      ";
      }
    }
  }
  show_label_texts(ed, labels);
}

// Actions run inside the loop, while the function keys are still programmed for the menu, so any
// prompt or submenu they open runs in that state too.
void run_mode_menu(Editor& ed, const ModeMenuForms& forms) {
  show_menu_labels(ed, forms);
  ProgramMenuKeys(ed);
  send_message(
      ed, {.spoken = sj(forms.spoken), .plain = sj(forms.plain), .display = sj(forms.display)});
  // A key that belongs to no line is passed over without a message, and the inner loop reads the
  // next one.
  for (bool stays = true; stays;) {
    const ModeMenuKey* line = nullptr;
    while (line == nullptr) line = menu_key(forms.keys, ReadMenuKey(ed));
    stays = run(ed, *line, forms);
  }
  // Without this the function keys would go on giving the menu codes from E0h up after the menu
  // has closed.
  ClearMenuKeys(ed);
  show_labels(ed, kLabelSetPlain);
  send_message(ed, {.spoken = sj("ﾍﾝｼｭｰ")});
}

}  // namespace

// For example, f7 arrives as 0xE6, finds the '#' line, flips confirm_overwrite and closes the
// menu.
void ModeMenu1(Editor& ed) {
  run_mode_menu(
      ed, {.keys = kModeMenu1Keys,
           .labels = kModeMenu1Labels,
           .spoken = "ﾓ'ｰﾄﾞ 1",
           .plain = "ﾓｰﾄﾞ 1  XRMKGBFJOEP 4 1 # / -",
           .display = "X)font Reverse Masu Kana GyouNo Backup Keytype F) J) O) E) 4) 1)=1ﾉﾃﾝ .. ? ",
           .help = "ﾌｫﾝﾄ ﾍﾝｺｰ X~ ﾄﾂ ｵ-ﾒﾝ ｷﾘｶｴ R~ ﾏｽ ﾋｮｰｼﾞ M~ ｶﾅﾋｮｰｼﾞ ｷﾘｶｴ K~ｷﾞｮｰﾊﾞﾝｺﾞｰ ﾋｮｰｼﾞ G~ "
                   "ﾊﾞｯｸｱｯﾌﾟ B~ 1ﾉ ﾃﾝﾉ ｷｰｼﾃｰ F J O E 4 1~ﾎｿﾞﾝ ｶｸﾆﾝ #~ ﾌﾟﾛﾌｧｲﾙ P"});
}

// The long vowel and u checks are on '-' and '/' here as in menu 1, but without function keys.
// Other keys change meaning between the menus: P is keep_profile there and page_lines here.
void ModeMenu2(Editor& ed) {
  run_mode_menu(
      ed,
      {.keys = kModeMenu2Keys,
       .labels = kModeMenu2Labels,
       .spoken = "ﾓ'ｰﾄﾞ 2",
       .plain = "ﾓｰﾄﾞ 2  WCBSPGAVTRUJ 7 2 @:",
       .display = "WordLap Click Beep Space Page Guide Alarm Voice Tab R)Only U)line J)B.Note ? ",
       .help = "ﾜｰﾄﾞﾗｯﾌﾟW~ ｸﾘｯｸ C~ ｹｰｺｸｲﾁ ﾆｭｰﾘｮｸ B~ ﾜｰﾄﾞﾗｯﾌﾟｼﾞﾉ ﾏｽｱｹﾉ ｶｽﾞ S~ ﾍﾟｰｼﾞｼｮﾘ P~ "
               "ｶﾞｲﾄﾞ ﾋｮｰｼﾞ G~ ｱﾗｰﾑｵﾝ A~ ｵﾝｾｰ ｿｳﾁ V~  ﾀﾌﾞｲﾁ T~ ﾘｰﾄﾞ ｵﾝﾘｰ R~ ｱﾝﾀﾞｰ ﾗｲﾝ U~ "
               "ﾌﾞﾚｰﾙ ﾉｰﾄ ｺﾏﾝﾄﾞ J~ ﾋﾟﾝ ｶｰｿﾙ 7"});
}

// This key table has no '+' line, so `help` is not used. The extra help files have no letter and
// are reached by f6 to f8 alone.
void ModeMenu3(Editor& ed) {
  run_mode_menu(
      ed, {.keys = kModeMenu3Keys,
           .labels = kModeMenu3Labels,
           .spoken = "ﾓ'ｰﾄﾞ 3",
           .plain = "ﾓｰﾄﾞ 3 DBNMH ",
           .display = "D)辞書変更   検索:B)note memo 両方 N)ote.dic M)emo.dic  H)Help ファイル? ",
           .help = ""});
}

}  // namespace tevo
