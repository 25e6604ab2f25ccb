/*
 * Describes each on/off setting as one row of data: where its flag lives, how it beeps, what it
 * says in each form of message, and what has to be drawn again. The flag is reached through a
 * small function that returns a reference, so one piece of code can read and change any of them,
 * whichever part of the editor owns it. The helpers in toggle_forms fill in the state words that
 * many rows share. Everything is constexpr, so the rows hold only constant pointers and enum
 * values and nothing is set up at run time.
 */
#pragma once
#include <array>
#include <cstdint>

#include "commands/setting_toggles.h"
#include "editor/editor.h"

namespace tevo {

// The beep of a toggle before its message.
enum class ToggleBeep : uint8_t {
  none,
  on_only,        // one beep when it comes on (when beep_on_messages)
  // The count tells the new state by ear alone, before any words are spoken.
  once_or_twice,  // one beep when it comes on, two when it goes off (when beep_on_messages)
  // Used by the buzzer row, whose flag is beep_on_messages itself. A beep that depended on the
  // flag would be heard or not according to which side of the change it was tested on.
  always_before,  // one beep whatever beep_on_messages says, before the change
};

// What the screen redraws after a toggle.
enum class ToggleRedraw : uint8_t {
  none,
  status,         // row 1 (the status line or the tab ruler)
  guide,          // the guide line
  current_line,   // the cursor row
  // Line numbers, the face of the cells and page-line handling use this, since they affect every
  // text row and not just the one with the cursor.
  whole,          // every row: the layout of the text rows changed
  glyphs,         // the braille glyphs are loaded again, then every row
  graphic_guide,  // the dotted guide behind the text rows
};

// One form of the message: a format with one %s and the words for the new state (UTF-8). A null
// format: the form is not issued.
struct ToggleForm {
  // A form written as {} in the table gets this null and is left out, as with the display form of
  // the tab ruler. Code that uses a form has to test for null before formatting.
  const char* format = nullptr;
  // The words follow the flag being true, not the larger or more usual value:
  // one_space_after_period has "1" here and "2" for off, while two_spaces_after_mark has "2" here
  // and "1" for off.
  const char* on = "";
  const char* off = "";
};

// The members are filled by position in the table below, so a member added or moved here means
// changing every row. The array also states its size: a row too many does not compile, while a row
// too few leaves an empty one at the end with a null flag function.
struct SettingToggleLine {
  SettingToggle toggle;
  // Returns a reference so that the caller can both read and write the setting. The flags do not
  // all live in one struct: the tab ruler's is in ed.screen, the others are in ed.settings. The
  // lambdas capture nothing, which is what lets them turn into plain function pointers.
  bool& (*flag)(Editor&);
  // Only the rows for one_space_after_period and cursor_row_underline have one. It has to be
  // tested for null before the call.
  bool& (*saved_copy)(Editor&);  // a copy kept beside the flag (grade 2 puts it back), or null
  ToggleBeep beep;
  // Spoken text carries apostrophes within the words, as in ｵ'ﾝ, and the plain text leaves them
  // out. The display form is in full-width Japanese. Each is a separate string, so a change of
  // wording has to be made in all of them.
  ToggleForm spoken, plain, display;
  // Settings with nothing to show on the screen use none, such as the buzzer and the key click.
  ToggleRedraw redraw;
};

namespace toggle_forms {
// Keeps only the pointer, so the format must outlive the table, as a string literal does. "ﾀ'ﾌﾞ
// %s" gives "ﾀ'ﾌﾞ ｵ'ﾝ" when the setting comes on.
inline constexpr ToggleForm kOnOffSpoken(const char* format) {
  return {format, "ｵ'ﾝ", "ｵ'ﾌ"};
}
// The same pair of words without the apostrophes, for the plain form.
inline constexpr ToggleForm kOnOffPlain(const char* format) {
  return {format, "ｵﾝ", "ｵﾌ"};
}
// The format has to stop at the verb stem ま, because the words are only its endings: "ブザーを鳴らしま%s"
// becomes 鳴らします for on and 鳴らしません for off.
inline constexpr ToggleForm kDoDont(const char* format) {
  return {format, "す", "せん"};
}
}  // namespace toggle_forms

// clang-format off
inline constexpr std::array<SettingToggleLine, 20> kSettingToggles = {{
    {SettingToggle::word_wrap, [](Editor& ed) -> bool& { return ed.settings.word_wrap; }, nullptr,
     ToggleBeep::on_only, toggle_forms::kOnOffSpoken("ﾜｰﾄﾞﾗ'ｯﾌﾟ %s"),
     toggle_forms::kOnOffPlain("ﾜｰﾄﾞﾗｯﾌﾟ %s"), toggle_forms::kDoDont("ワードラップをしま%s"),
     ToggleRedraw::status},
    {SettingToggle::tab_ruler, [](Editor& ed) -> bool& { return ed.screen.tab_ruler_shown; },
     nullptr, ToggleBeep::once_or_twice, toggle_forms::kOnOffSpoken("ﾀ'ﾌﾞ %s"),
     toggle_forms::kOnOffPlain("ﾀﾌﾞ %s"), {}, ToggleRedraw::status},
    {SettingToggle::line_numbers, [](Editor& ed) -> bool& { return ed.settings.line_numbers; },
     nullptr, ToggleBeep::once_or_twice, toggle_forms::kOnOffSpoken("ｷﾞｮｰﾊﾞ'ﾝｺﾞｰ %s"),
     toggle_forms::kOnOffPlain("ｷﾞｮｰﾊﾞﾝｺﾞｰ %s"), {}, ToggleRedraw::whole},
    {SettingToggle::face, [](Editor& ed) -> bool& { return ed.settings.reversed_view; }, nullptr,
     ToggleBeep::once_or_twice, {"%s ﾋｮ'ｰｼﾞ", "ﾄﾂﾒﾝ", "ｵｰﾒﾝ"}, {"%s ﾋｮｰｼﾞ", "ﾄﾂﾒﾝ", "ｵｰﾒﾝ"}, {},
     ToggleRedraw::whole},
    {SettingToggle::read_only, [](Editor& ed) -> bool& { return ed.settings.read_only; }, nullptr,
     ToggleBeep::none, {"%s", "ﾘｰﾄﾞｵ'ﾝﾘｰ", "ﾎｶﾝ ｶﾉｰ"}, {"%s", "ﾘｰﾄﾞ ｵﾝﾘｰ", "ﾎｶﾝ ｶﾉｰ"},
     {"ファイルを%sにしました。", "リードオンリー", "保管可能"}, ToggleRedraw::status},
    {SettingToggle::buzzer, [](Editor& ed) -> bool& { return ed.settings.beep_on_messages; },
     nullptr, ToggleBeep::always_before, toggle_forms::kOnOffSpoken("ﾌﾞ'ｻﾞｰ %s"),
     toggle_forms::kOnOffPlain("ﾌﾞｻﾞｰ %s"), toggle_forms::kDoDont("ブザーを鳴らしま%s"),
     ToggleRedraw::none},
    {SettingToggle::braille_font, [](Editor& ed) -> bool& { return ed.settings.braille_font; },
     nullptr, ToggleBeep::once_or_twice, toggle_forms::kOnOffSpoken("ﾃﾝｼﾞ ﾌｫ'ﾝﾄ %s"),
     toggle_forms::kOnOffPlain("ﾃﾝｼﾞ ﾌｫﾝﾄ %s"), {}, ToggleRedraw::glyphs},
    {SettingToggle::make_backup, [](Editor& ed) -> bool& { return ed.settings.make_backup; },
     nullptr, ToggleBeep::once_or_twice, {"ﾊﾞｯｸｱ'ｯﾌﾟｦ ﾂｸﾘﾏ%s", "'ｽ", "ｾ'ﾝ"},
     {"ﾊﾞｯｸｱｯﾌﾟｦ ﾂｸﾘﾏ%s", "ｽ", "ｾﾝ"}, toggle_forms::kDoDont("バックアップファイルを作りま%s"),
     ToggleRedraw::status},
    {SettingToggle::confirm_overwrite,
     [](Editor& ed) -> bool& { return ed.settings.confirm_overwrite; }, nullptr,
     ToggleBeep::once_or_twice, toggle_forms::kOnOffSpoken("ｳﾜｶﾞｷ ﾄｲｱﾜｾ %s"),
     toggle_forms::kOnOffPlain("ｳﾜｶﾞｷ ﾄｲｱﾜｾ %s"),
     toggle_forms::kDoDont("保管時上書きの問い合わせを行ないま%s"), ToggleRedraw::status},
    {SettingToggle::check_long_vowel,
     [](Editor& ed) -> bool& { return ed.settings.check_long_vowel; }, nullptr, ToggleBeep::none,
     toggle_forms::kOnOffSpoken("ﾁｮｰｵﾝ ﾁｪｯｸ %s"), toggle_forms::kOnOffPlain("ﾁｮｰｵﾝ ﾁｪｯｸ %s"), {},
     ToggleRedraw::status},
    {SettingToggle::check_u, [](Editor& ed) -> bool& { return ed.settings.check_u; }, nullptr,
     ToggleBeep::none, toggle_forms::kOnOffSpoken("ｳ ﾁｪｯｸ %s"),
     toggle_forms::kOnOffPlain("ｳ ﾁｪｯｸ %s"), {}, ToggleRedraw::status},
    {SettingToggle::keep_profile, [](Editor& ed) -> bool& { return ed.settings.keep_profile; },
     nullptr, ToggleBeep::none, toggle_forms::kOnOffSpoken("ﾌﾟﾛﾌｧｲﾙ ｻｸｾｰ %s"),
     toggle_forms::kOnOffPlain("ﾌﾟﾛﾌｧｲﾙ ｻｸｾｰ %s"),
     toggle_forms::kDoDont("プロファイルの作成を行ないま%s"), ToggleRedraw::status},
    {SettingToggle::page_lines, [](Editor& ed) -> bool& { return ed.settings.page_lines_on; },
     nullptr, ToggleBeep::once_or_twice, {"ﾍﾟ'ｰｼﾞ ｼｮ'ﾘｦ ｼﾏ%s", "'ｽ", "ｾ'ﾝ"},
     {"ﾍﾟｰｼﾞ ｼｮﾘｦ ｼﾏ%s", "ｽ", "ｾﾝ"}, toggle_forms::kDoDont("頁行の処理を行ないま%s"),
     ToggleRedraw::whole},
    {SettingToggle::key_click, [](Editor& ed) -> bool& { return ed.settings.key_click; }, nullptr,
     ToggleBeep::once_or_twice, toggle_forms::kOnOffSpoken("ｸﾘ'ｯｸ %s"),
     toggle_forms::kOnOffPlain("ｸﾘｯｸ %s"), {}, ToggleRedraw::none},
    {SettingToggle::one_space_after_period,
     [](Editor& ed) -> bool& { return ed.settings.one_space_after_period; },
     [](Editor& ed) -> bool& { return ed.settings.saved_one_space_after_period; },
     ToggleBeep::once_or_twice, {"ﾏﾙﾉ ｱ'ﾄﾉ ｽﾍﾟ'ｰｽｦ %s", "1", "2"}, {"ﾏﾙﾉ ｱﾄﾉ ｽﾍﾟｰｽｦ %s", "1", "2"},
     {"ワードラップ時に【。】の後のスペースを%sつにします", "１", "２"}, ToggleRedraw::status},
    {SettingToggle::two_spaces_after_mark,
     [](Editor& ed) -> bool& { return ed.settings.two_spaces_after_mark; }, nullptr,
     ToggleBeep::once_or_twice, {"ｶﾝﾝﾀﾝｼﾉ ｱ'ﾄﾉ ｽﾍﾟ'ｰｽｦ %s", "2", "1"},
     {"ｶﾝﾀﾝｼﾉ ｱﾄﾉ ｽﾍﾟｰｽｦ %s", "2", "1"},
     {"ワードラップ時に【？！】の後のスペースを%sつにします", "２", "１"}, ToggleRedraw::none},
    {SettingToggle::guide_line, [](Editor& ed) -> bool& { return ed.settings.guide_line; },
     nullptr, ToggleBeep::once_or_twice, toggle_forms::kOnOffSpoken("ｶﾞｲﾄﾞ %s"),
     toggle_forms::kOnOffPlain("ｶﾞｲﾄﾞ %s"), {}, ToggleRedraw::guide},
    {SettingToggle::cursor_row_underline,
     [](Editor& ed) -> bool& { return ed.settings.cursor_row_underline; },
     [](Editor& ed) -> bool& { return ed.settings.saved_cursor_row_underline; }, ToggleBeep::none,
     toggle_forms::kOnOffSpoken("ｶｰｿﾙｷﾞｮｰ ｱﾝﾀﾞｰﾗ'ｲﾝ %s"),
     toggle_forms::kOnOffPlain("ｶｰｿﾙｷﾞｮｰ ｱﾝﾀﾞｰﾗｲﾝ %s"), {}, ToggleRedraw::current_line},
    {SettingToggle::typed_feedback_beep,
     [](Editor& ed) -> bool& { return ed.settings.typed_feedback_beep; }, nullptr,
     ToggleBeep::none, toggle_forms::kOnOffSpoken("ﾆｭｰﾘｮｸ ﾌﾞ'ｻﾞｰ %s"),
     toggle_forms::kOnOffPlain("ﾆｭｰﾘｮｸ ﾌﾞｻﾞｰ %s"), {}, ToggleRedraw::none},
    {SettingToggle::graphic_guide, [](Editor& ed) -> bool& { return ed.settings.graphic_guide; },
     nullptr, ToggleBeep::none, toggle_forms::kOnOffSpoken("ｸﾞﾗﾌｨｯｸ ｶﾞ'ｲﾄﾞ %s"),
     toggle_forms::kOnOffPlain("ｸﾞﾗﾌｨｯｸ ｶﾞｲﾄﾞ %s"), {}, ToggleRedraw::graphic_guide},
}};
// clang-format on

}  // namespace tevo
