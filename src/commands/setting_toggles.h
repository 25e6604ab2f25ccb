#pragma once
#include <cstdint>

namespace tevo {

struct Editor;

// The on/off settings that a toggle command or a mode-menu key flips. Each has one line in
// kSettingToggles (commands/setting_toggle_table.h): the flag, the beep, the three forms of the
// new state and what the screen redraws.
enum class SettingToggle : uint8_t {
  word_wrap,
  tab_ruler,
  line_numbers,
  face,
  read_only,
  buzzer,
  braille_font,
  make_backup,
  confirm_overwrite,
  check_long_vowel,
  check_u,
  keep_profile,
  page_lines,
  key_click,
  one_space_after_period,
  two_spaces_after_mark,
  guide_line,
  cursor_row_underline,
  typed_feedback_beep,
  graphic_guide,
};

// Flips the setting, redraws what it changes and reports its new state. Answers the new state.
bool flip_setting(Editor& ed, SettingToggle toggle);

}  // namespace tevo
