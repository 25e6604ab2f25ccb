#pragma once
#include <array>
#include <cstdint>

namespace tevo {

// What a key of the three mode menus does.
enum class ModeAction : uint8_t {
  // mode menu 1
  braille_font,
  face,
  kana_display,
  cell_grid,
  line_numbers,
  make_backup,
  confirm_overwrite,
  check_long_vowel,
  check_u,
  keyboard_type,  // `value` is the layout
  keep_profile,
  scroll_unit,
  // mode menu 2
  word_wrap,
  page_lines,
  grade2,
  read_only,
  tab_ruler,
  buzzer_column,
  serial_settings,
  speech_device,
  environment,
  key_click,
  buzzer,
  one_space_after_period,
  two_spaces_after_mark,
  guide_line,
  no_underline,
  read_mode,
  cursor_row_underline,
  typed_feedback_beep,
  pin_commands,
  pin_display_link,
  notetaker_upper,
  notetaker_cursor,
  notetaker_line_feed,
  // mode menu 3
  dictionary_name,
  dictionary_both,
  dictionary_note,
  dictionary_memo,
  help_file,
  extra_help_file,  // `value` is the extra help file 1..3
  // every menu
  spoken_help,
  help_viewer,
  leave,
};

// A menu line: its key (a letter upper case, a digit or a sign), the function key (E0h + n - 1
// for fn while the menu keys are programmed; 0 none), one more kana byte that chooses it (0
// none) and whether the kana of the same key chooses it too. The kana of a line is always the
// kana on its key of the kana keyboard (ui/kana_key_table.h), so letter and kana never choose
// different lines.
struct ModeMenuKey {
  uint8_t key;
  uint8_t function_key;
  ModeAction action;
  int value = 0;
  bool kana = true;
  uint8_t extra_kana = 0;
};

inline constexpr uint8_t kHomeClr = 0xEC;
inline constexpr uint8_t kHelpKey = 0xED;
inline constexpr uint8_t kEscape = 0x1B;
inline constexpr uint8_t kF10 = 0xE9;

inline constexpr ModeMenuKey kModeMenu1Keys[] = {
    {'X', 0xE0, ModeAction::braille_font},
    {'R', 0xE1, ModeAction::face},
    {'K', 0xE2, ModeAction::kana_display},
    {'M', 0xE3, ModeAction::cell_grid},
    {'G', 0xE4, ModeAction::line_numbers},
    {'B', 0xE5, ModeAction::make_backup},
    {'#', 0xE6, ModeAction::confirm_overwrite, 0, true, 0xA7},  // ｧ, the shifted kana
    {'-', 0xE7, ModeAction::check_long_vowel},
    {'/', 0xE8, ModeAction::check_u},
    {'F', 0, ModeAction::keyboard_type, 0},
    {'O', 0, ModeAction::keyboard_type, 1},
    {'4', 0, ModeAction::keyboard_type, 2},
    {'J', 0, ModeAction::keyboard_type, 3},
    {'E', 0, ModeAction::keyboard_type, 4},
    {'1', 0, ModeAction::keyboard_type, 5},
    {'P', 0, ModeAction::keep_profile},
    {'S', 0, ModeAction::scroll_unit},
    {'+', 0, ModeAction::spoken_help, 0, false},
    {kHomeClr, 0, ModeAction::help_viewer, 0, false},
    {kEscape, kF10, ModeAction::leave, 0, false},
    {kHelpKey, 0, ModeAction::leave, 0, false},
};

inline constexpr ModeMenuKey kModeMenu2Keys[] = {
    {'W', 0xE0, ModeAction::word_wrap},
    {'P', 0xE1, ModeAction::page_lines},
    {'2', 0xE2, ModeAction::grade2},
    {'R', 0xE3, ModeAction::read_only},
    {'T', 0xE4, ModeAction::tab_ruler},
    {'B', 0xE5, ModeAction::buzzer_column},
    {'@', 0xE6, ModeAction::serial_settings},
    {'V', 0xE7, ModeAction::speech_device},
    {0, 0xE8, ModeAction::environment, 0, false},
    {'C', 0, ModeAction::key_click},
    {'A', 0, ModeAction::buzzer},
    {'S', 0, ModeAction::one_space_after_period},
    {'&', 0, ModeAction::two_spaces_after_mark},
    {'G', 0, ModeAction::guide_line},
    {'U', 0, ModeAction::no_underline},
    {'Y', 0, ModeAction::read_mode},
    {'3', 0, ModeAction::cursor_row_underline},
    {'-', 0, ModeAction::check_long_vowel},
    {'/', 0, ModeAction::check_u},
    {'!', 0, ModeAction::typed_feedback_beep},
    {'J', 0, ModeAction::pin_commands},
    {';', 0, ModeAction::pin_display_link},
    {':', 0, ModeAction::notetaker_upper},
    {'7', 0, ModeAction::notetaker_cursor},
    {']', 0, ModeAction::notetaker_line_feed},
    {'+', 0, ModeAction::spoken_help, 0, false},
    {kHomeClr, 0, ModeAction::help_viewer, 0, false},
    {kEscape, kF10, ModeAction::leave, 0, false},
    {kHelpKey, 0, ModeAction::leave, 0, false},
};

inline constexpr ModeMenuKey kModeMenu3Keys[] = {
    {'D', 0xE0, ModeAction::dictionary_name},
    {'B', 0xE1, ModeAction::dictionary_both},
    {'N', 0xE2, ModeAction::dictionary_note},
    {'M', 0xE3, ModeAction::dictionary_memo},
    {'H', 0xE8, ModeAction::help_file},
    {0, 0xE5, ModeAction::extra_help_file, 1, false},
    {0, 0xE6, ModeAction::extra_help_file, 2, false},
    {0, 0xE7, ModeAction::extra_help_file, 3, false},
    {kHomeClr, 0, ModeAction::help_viewer, 0, false},
    {kEscape, kF10, ModeAction::leave, 0, false},
    {kHelpKey, 0, ModeAction::leave, 0, false},
};

// The ten labels of each menu's label row (UTF-8).
inline constexpr std::array<const char*, 10> kModeMenu1Labels = {
    " ﾌｫﾝﾄ ", "凸<>凹", "ｶﾅ表示", "原稿ﾏｽ", "行番号",
    "控作成", "保管問", "長ﾁｪｯｸ", "ｳ ﾁｪｯｸ", " 編集 "};
inline constexpr std::array<const char*, 10> kModeMenu2Labels = {
    "WordLP", "頁処理", "２級点", "読専用", "ﾀﾌﾞ 表",
    "警位置", "RS設定", "音機器", " 環境 ", " 編集 "};
inline constexpr std::array<const char*, 10> kModeMenu3Labels = {
    "辞書名", " BOTH ", " NOTE ", " MEMO ", "      ",
    "HELP1>", "HELP2>", "HELP3>", " HELP ", " 編集 "};

}  // namespace tevo
