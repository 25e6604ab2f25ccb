/*
 * Presses the setting and view toggles on a small drawn document and checks the setting, the
 * screen, the speech and the beeps that follow. ToggleEditor draws the text and the status line
 * first, so each command has a screen to change. The tests read the screen straight after the
 * command without redrawing it, so a toggle that changes its setting but not the display fails. A
 * MessageCapture has to exist before the command whose speech it collects. Tables use a new editor
 * for each command, while the grade-2, screen-lines and graphic-guide tests press repeatedly on
 * one editor because each step starts from the last.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commands/handlers.h"
#include "commands/setting_toggle_table.h"
#include "platform/cp932.h"
#include "support/document_builder.h"
#include "support/message_capture.h"
#include "support/screen_dump.h"
#include "ui/screen.h"
#include "ui/status_line.h"

namespace tevo {
namespace {

// Row 0 is the status line, so the document's first line, "@*", is on row 1.
struct ToggleEditor : test::DocumentEditor {
  ToggleEditor() {
    test::build_document(ed, {"@*", "AB"});
    ed.doc.document_name = "book.tvo";
    first_draw(ed, true);
    show_status(ed);
  }
  std::string row(int r) const { return test::screen_row(screen, r); }
  // Finds the text anywhere in the row; a check that depends on the column has to use row()
  // itself, as the line-number case does with rfind at 0.
  bool shows(int r, const std::string& text) const {
    return row(r).find(text) != std::string::npos;
  }
};

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Each toggle command: the setting it flips, what the screen shows in each state, and the words
// spoken for the new state. Pressed twice, everything is as before.
TEST(SettingToggles, EachFlipsItsSettingRedrawsAtOnceAndSpeaksTheNewState) {
  struct Case {
    const char* name;
    void (*command)(Editor&);
    // A function rather than a member pointer, because the state may be in ed.settings or, for the
    // tab ruler, in ed.screen. It takes a plain Editor&, while the screen checks need the rows of
    // ToggleEditor.
    std::function<bool(Editor&)> setting;
    // What the screen shows once the setting is on and once it is off.
    std::function<bool(const ToggleEditor&)> shows_on, shows_off;
    // Compared after sj() has converted it, because the captured speech is not in the encoding of
    // this source.
    const char* spoken_on;
    const char* spoken_off;
  } cases[] = {
      {"word wrap", WordWrapToggle, [](Editor& ed) { return ed.settings.word_wrap; },
       [](const ToggleEditor& t) { return t.shows(0, "WlOn "); },
       [](const ToggleEditor& t) { return t.shows(0, "WlOff"); }, "ﾜｰﾄﾞﾗ'ｯﾌﾟ ｵ'ﾝ", "ﾜｰﾄﾞﾗ'ｯﾌﾟ ｵ'ﾌ"},
      {"tab ruler", TabRulerToggle, [](Editor& ed) { return ed.screen.tab_ruler_shown; },
       [](const ToggleEditor& t) { return t.shows(0, "＋") && !t.shows(0, "Sp"); },
       [](const ToggleEditor& t) { return t.shows(0, "Sp"); }, "ﾀ'ﾌﾞ ｵ'ﾝ", "ﾀ'ﾌﾞ ｵ'ﾌ"},
      {"line numbers", LineNumbersToggle, [](Editor& ed) { return ed.settings.line_numbers; },
       [](const ToggleEditor& t) { return t.row(1).rfind("   1: ", 0) == 0; },
       [](const ToggleEditor& t) { return t.row(1).rfind("⠈⠡", 0) == 0; }, "ｷﾞｮｰﾊﾞ'ﾝｺﾞｰ ｵ'ﾝ",
       "ｷﾞｮｰﾊﾞ'ﾝｺﾞｰ ｵ'ﾌ"},
      // The reverse side shows each row right to left, ending at the right edge.
      {"face", FaceToggle, [](Editor& ed) { return ed.settings.reversed_view; },
       [](const ToggleEditor& t) { return contains(t.row(1), "⠈⠡"); },
       [](const ToggleEditor& t) { return contains(t.row(1), "⠡⠈"); }, "ﾄﾂﾒﾝ ﾋｮ'ｰｼﾞ",
       "ｵｰﾒﾝ ﾋｮ'ｰｼﾞ"},
      {"read only", ReadOnlyToggle, [](Editor& ed) { return ed.settings.read_only; },
       [](const ToggleEditor& t) { return t.shows(0, "R book.tvo"); },
       [](const ToggleEditor& t) { return !t.shows(0, "R book.tvo"); }, "ﾘｰﾄﾞｵ'ﾝﾘｰ", "ﾎｶﾝ ｶﾉｰ"},
      {"buzzer", BuzzerToggle, [](Editor& ed) { return ed.settings.beep_on_messages; },
       [](const ToggleEditor& t) { return t.shows(23, "鳴らします"); },
       [](const ToggleEditor& t) { return t.shows(23, "鳴らしません"); }, "ﾌﾞ'ｻﾞｰ ｵ'ﾝ",
       "ﾌﾞ'ｻﾞｰ ｵ'ﾌ"},
  };
  for (const auto& c : cases) {
    ToggleEditor t;
    test::MessageCapture capture(t.ed);
    // The starting state is read, not assumed: some settings start on and others off. Two changes
    // of a bool then bring it back to where it began.
    bool was = c.setting(t.ed);
    for (int press = 1; press <= 2; ++press) {
      // Without this, the second press could pass on words left from the first.
      capture.clear();
      c.command(t.ed);
      const bool on = c.setting(t.ed);
      EXPECT_NE(on, was) << c.name << " press " << press;
      // The new state picks which check applies, so one table row serves both presses whichever
      // way the first one goes.
      EXPECT_TRUE(on ? c.shows_on(t) : c.shows_off(t)) << c.name << " press " << press << "\n"
                                                       << test::screen_text(t.screen);
      // Must stop the test here, because back() on an empty list is undefined.
      ASSERT_FALSE(capture.spoken.empty()) << c.name;
      EXPECT_EQ(capture.spoken.back(), sj(on ? c.spoken_on : c.spoken_off)) << c.name;
      was = on;
    }
  }
}

TEST(SettingToggles, BeepOnceWhenSwitchedOnTwiceWhenOffTheBuzzerAlwaysOnce) {
  struct Case {
    const char* name;
    void (*command)(Editor&);
    // Counts for the first and second press, not for on and off. Word wrap goes off first, with 1
    // beep from its message line, then on with 2: its own and the message line's.
    int beeps_first, beeps_second;  // with beep_on_messages on (the buzzer itself switches it)
  } cases[] = {
      // Line numbers start on, so the first press switches them off.
      {"line numbers", LineNumbersToggle, 2, 1},
      {"tab ruler", TabRulerToggle, 1, 2},
      // Word wrap starts on and beeps only when it comes on; its message line beeps too.
      {"word wrap", WordWrapToggle, 1, 2},
      // The buzzer beeps before the change; switched on, its message line beeps too.
      {"buzzer: on to off, then off to on", BuzzerToggle, 1, 2},
      {"graphic guide: silent", GraphicGuideToggle, 0, 0},
  };
  for (const auto& c : cases) {
    ToggleEditor t;
    // Set before the first press so that beeps are heard at all, and so that the buzzer's own case
    // starts from on.
    t.ed.settings.beep_on_messages = true;
    c.command(t.ed);
    const int first = t.speaker.beeps();
    c.command(t.ed);
    EXPECT_EQ(first, c.beeps_first) << c.name;
    // The speaker keeps a running total. Line numbers give 2 after the first press and 3 after the
    // second, so the second press made 1.
    EXPECT_EQ(t.speaker.beeps() - first, c.beeps_second) << c.name;
  }
}

TEST(SettingToggles, EveryToggleHasOneLineAndItsFormsConvert) {
  // Relies on graphic_guide being the last value and on the values running from 0 without gaps; a
  // toggle added after it would not be checked.
  for (int i = 0; i <= static_cast<int>(SettingToggle::graphic_guide); ++i) {
    int lines = 0;
    for (const auto& line : kSettingToggles) {
      if (static_cast<int>(line.toggle) != i) continue;
      ++lines;
      for (const ToggleForm* form : {&line.spoken, &line.plain, &line.display}) {
        // A null format means that the toggle has no such form, so its on and off words are not
        // looked at either.
        if (form->format == nullptr) continue;
        // Finds a text that sj() cannot convert without having to press the toggle that uses it.
        EXPECT_NO_THROW(sj(form->format));
        EXPECT_NO_THROW(sj(form->on));
        EXPECT_NO_THROW(sj(form->off));
      }
    }
    // 0 means a toggle without a line in the table, 2 a toggle entered twice.
    EXPECT_EQ(lines, 1) << "toggle " << i;
  }
}

TEST(SettingToggles, TheGraphicGuideIsDrawnAndClearedAndFollowsTheScreenLines) {
  ToggleEditor t;
  // Forced off so that the first press is the one that draws the guide.
  t.ed.settings.graphic_guide = false;
  GraphicGuideToggle(t.ed);
  EXPECT_TRUE(t.screen.graphic_guide);
  // One more than the text rows: 22 + 1 on the 25-line screen and 17 + 1 on the 20-line one.
  EXPECT_EQ(t.screen.graphic_guide_rows, 23);
  // The guide is not pressed here; while it is shown, the screen change itself must adjust its
  // height.
  ScreenLinesToggle(t.ed);
  EXPECT_EQ(t.screen.graphic_guide_rows, 18);
  GraphicGuideToggle(t.ed);
  EXPECT_FALSE(t.screen.graphic_guide);
  EXPECT_FALSE(t.ed.settings.graphic_guide);
}

// The one-column views and the kana views, by the view they start from.
TEST(ViewToggles, NabccKatakanaAndKanaTypeChooseTheirViews) {
  struct Case {
    const char* name;
    void (*command)(Editor&);
    // The kana type command pairs mode 2 with 3 and 4 with 5, and picks the view from the new
    // mode, whatever the old view was. Mode 1 has no partner: it stays 1, yet the view still moves
    // from 0 to 1.
    int kana_view_before, kana_mode_before;
    int kana_view, kana_mode, ink_only;
    // Null where only the settings are checked.
    const char* row;  // the first text row
  } cases[] = {
      {"nabcc from braille", DisplayNabcc, 0, 2, 6, 2, 0, "@*"},
      {"katakana from braille", DisplayKatakana, 0, 2, 7, 2, 0, "@ｶ"},
      {"nabcc/kana from nabcc", DisplayNabccKanaToggle, 6, 2, 7, 2, 0, "@ｶ"},
      {"nabcc/kana from katakana", DisplayNabccKanaToggle, 7, 2, 6, 2, 0, "@*"},
      {"nabcc/kana from braille", DisplayNabccKanaToggle, 0, 2, 6, 2, 0, "@*"},
      {"kana type 2 to 3", KanaTypeToggle, 0, 2, 3, 3, 0, nullptr},
      {"kana type 3 to 2", KanaTypeToggle, 3, 3, 2, 2, 0, "きゃ"},
      {"kana type 4 to 5: Japanese-English ink print", KanaTypeToggle, 0, 4, 3, 5, 1, nullptr},
      {"kana type 5 to 4", KanaTypeToggle, 0, 5, 4, 4, 1, "きゃ"},
      {"kana type 1 stays", KanaTypeToggle, 0, 1, 1, 1, 0, nullptr},
  };
  for (const auto& c : cases) {
    ToggleEditor t;
    t.ed.settings.kana_view = c.kana_view_before;
    t.ed.settings.kana_mode = c.kana_mode_before;
    // The settings above were written directly, so the screen has to be brought into the starting
    // view before the command.
    full_redraw(t.ed);
    c.command(t.ed);
    EXPECT_EQ(t.ed.settings.kana_view, c.kana_view) << c.name;
    EXPECT_EQ(t.ed.settings.kana_mode, c.kana_mode) << c.name;
    EXPECT_EQ(t.ed.settings.ink_only_view, c.ink_only) << c.name;
    if (c.row != nullptr) {
      EXPECT_TRUE(t.shows(1, c.row)) << c.name << ": " << t.row(1);
    }
  }
}

TEST(ViewToggles, GradeTwoStepsThroughItsModesAndGivesTheUsersSpacingBack) {
  ToggleEditor t;
  test::MessageCapture capture(t.ed);
  Settings& s = t.ed.settings;
  // Live and saved copies both start off, so finding them off again after mode 2 shows that they
  // were restored.
  s.cursor_row_underline = s.saved_cursor_row_underline = false;
  s.one_space_after_period = s.saved_one_space_after_period = false;
  // The steps run in order on one editor: mode 0 goes to 1, 2 and back to 0. Modes 1 and 2 are
  // announced with the same words.
  struct Step {
    int grade2, kana_view, kana_mode;
    bool underline, one_space;
    const char* spoken;
  } steps[] = {
      {1, 3, 3, true, true, "ﾆ'ｷｭｰ ﾃﾝｼﾞﾓ'ｰﾄﾞｵ'ﾝ"},
      {2, 3, 3, true, true, "ﾆ'ｷｭｰ ﾃﾝｼﾞﾓ'ｰﾄﾞｵ'ﾝ"},
      {0, 2, 2, false, false, "ﾆ'ｷｭｰ ﾃﾝｼﾞﾓ'ｰﾄﾞｵ'ﾌ"},
  };
  for (const auto& step : steps) {
    Grade2Cycle(t.ed);
    EXPECT_EQ(s.grade2_mode, step.grade2);
    EXPECT_EQ(s.kana_view, step.kana_view);
    EXPECT_EQ(s.kana_mode, step.kana_mode);
    EXPECT_EQ(s.cursor_row_underline, step.underline) << step.grade2;
    EXPECT_EQ(s.one_space_after_period, step.one_space) << step.grade2;
    EXPECT_EQ(capture.spoken.back(), sj(step.spoken));
  }
  // The status line shows the grade-2 mark while it is on.
  Grade2Cycle(t.ed);
  // The loop ended in mode 0, so the extra press has put the editor in mode 1 again.
  EXPECT_TRUE(t.shows(0, ")2")) << t.row(0);
}

TEST(ViewToggles, ScreenLinesSwitchBetweenTwentyFiveAndTwentyLineScreens) {
  ToggleEditor t;
  test::MessageCapture capture(t.ed);
  // Below the last row of the smaller screen, so the switch has to move the cursor up.
  t.ed.doc.cursor_row = 20;
  ScreenLinesToggle(t.ed);
  // Three rows fewer than the screen in both sizes: 20 - 3 = 17 and 25 - 3 = 22.
  EXPECT_EQ(t.ed.settings.text_rows, 17);
  EXPECT_LE(t.ed.doc.cursor_row, 17);
  EXPECT_EQ(capture.spoken.back(), sj("20ｷﾞｮｰｶﾞ'ﾒﾝ"));
  // The label row follows the screen: the CTRL labels on row 20.
  EXPECT_TRUE(t.shows(19, "書出")) << test::screen_text(t.screen);
  ScreenLinesToggle(t.ed);
  EXPECT_EQ(t.ed.settings.text_rows, 22);
  EXPECT_EQ(capture.spoken.back(), sj("25ｷﾞｮｰｶﾞ'ﾒﾝ"));
  // Back on index 24; on the 20-line screen the same labels were on index 19.
  EXPECT_TRUE(t.shows(24, "書出"));
}

}  // namespace
}  // namespace tevo
