/*
 * Runs the three mode menus on scripted keys and checks the settings, message line, label row and
 * speech they leave behind. Keys are queued before a menu is called, because the call then reads
 * that queue until the menu ends. A menu that asks for more keys than were queued ends in
 * ScriptExhausted; two tests use this on purpose to look at a menu that is still open. Tables that
 * run a menu build a new editor for each case, so no setting carries over to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <span>
#include <string>

#include "commands/handlers.h"
#include "commands/mode_menu_keys.h"
#include "platform/cp932.h"
#include "platform/keyboard.h"
#include "support/file_test_support.h"
#include "support/message_capture.h"
#include "ui/kana_key_table.h"
#include "ui/key_definitions.h"
#include "ui/screen.h"
#include "ui/status_line.h"

namespace tevo::test {
namespace {

// Rows count from 0, so this is the bottom row of a 25-line screen.
constexpr int kLabelRow = 24;

// The document and the key definitions are set up before first_draw, so the first screen is drawn
// with both in place.
struct MenuEditor : FileEditor {
  MenuEditor() {
    build_document(ed, {"@*"});
    ed.doc.document_name = "book.tvo";
    PrepareKeyDefinitions(ed);
    InstallKeyDefinitions(ed);
    first_draw(ed, true);
  }
  // n counts from 1: 5 gives f1 + 4. This relies on the function keys having consecutive scan
  // codes. The tap is only queued, so call the menu afterwards.
  void function_key(int n) { keyboard.tap(static_cast<uint8_t>(platform::scan::f1 + n - 1), 1000); }
};

// Runs a menu over the keys; every key must be used and the menu must have ended after them.
void run_menu(MenuEditor& t, void (*menu)(Editor&), const std::string& keys) {
  type_keys(t, keys);
  // Too few keys also fail the test: ScriptExhausted is not caught here.
  menu(t.ed);
  EXPECT_EQ(t.keyboard.pending_steps(), 0u) << "keys left over: " << keys;
}

TEST(ModeMenus, AKanaKeyChoosesTheLineOfTheLetterOnTheSameKeyAndNoKeyChoosesTwoLines) {
  const std::span<const ModeMenuKey> menus[] = {kModeMenu1Keys, kModeMenu2Keys, kModeMenu3Keys};
  // The set of taken keys starts empty for each menu, so two menus may use the same key.
  for (size_t m = 0; m < 3; ++m) {
    std::set<uint8_t> keys;
    for (const auto& line : menus[m]) {
      // A line's own keys go through a set first, so a line that lists one key twice does not
      // count as a clash with itself.
      std::set<uint8_t> own;
      for (uint8_t k : {line.key, line.function_key, line.extra_kana,
                        line.kana ? same_key_kana(line.key) : uint8_t{0}}) {
        // 0 stands for "no such key" and would otherwise clash between lines.
        if (k != 0) own.insert(k);
      }
      for (uint8_t k : own) {
        // The leave line has ESC and f10, and HELP on a line of its own.
        const bool shared_leave = line.action == ModeAction::leave && keys.count(k) == 0;
        EXPECT_TRUE(keys.insert(k).second || shared_leave)
            << "menu " << m + 1 << " key " << int(k) << " chooses two lines";
      }
      // Only letters must have a kana on their key; a line on a digit or sign may go without.
      if (line.kana && line.key >= 'A' && line.key <= 'Z') {
        EXPECT_NE(same_key_kana(line.key), 0) << line.key;
      }
    }
  }
  // The keys the menus' own list gets wrong: / is the key of ﾒ (ﾎ is the key of -), and ﾏ
  // belongs to J, not to ;.
  EXPECT_EQ(same_key_kana('/'), 0xD2);
  EXPECT_EQ(same_key_kana('-'), 0xCE);
  EXPECT_EQ(same_key_kana('J'), 0xCF);
  EXPECT_NE(same_key_kana(';'), 0xCF);
}

TEST(ModeMenus, MenuOneLinesByLetterKanaAndFunctionKey) {
  struct Case {
    const char* name;
    // Keys are CP932 bytes, in which a half-width kana is a single byte.
    std::string keys;
    std::function<bool(const Settings&)> done;
  } cases[] = {
      {"P by ｾ", "\xBE", [](const Settings& s) { return s.keep_profile; }},
      {"S by ﾄ", "\xC4", [](const Settings& s) { return s.scroll_by_page; }},
      {"B by ｺ", "\xBA", [](const Settings& s) { return !s.make_backup; }},
      {"# by ｧ", "\xA7", [](const Settings& s) { return s.confirm_overwrite; }},
      {"# by ｱ", "\xB1", [](const Settings& s) { return s.confirm_overwrite; }},
      {"- by ﾎ", "\xCE", [](const Settings& s) { return s.check_long_vowel; }},
      {"/ by ﾒ", "\xD2", [](const Settings& s) { return s.check_u; }},
      {"/ by letter", "/", [](const Settings& s) { return s.check_u; }},
      {"J by ﾏ", "\xCF", [](const Settings& s) { return s.keyboard_type == 3; }},
      {"1 by ﾇ", "\xC7", [](const Settings& s) { return s.keyboard_type == 5; }},
      {"4", "4", [](const Settings& s) { return s.keyboard_type == 2; }},
      {"R by letter", "r", [](const Settings& s) { return !s.reversed_view; }},
      {"X by ｻ", "\xBB", [](const Settings& s) { return s.braille_font; }},
      {"unlisted keys wait, + stays", "Q9+g", [](const Settings& s) { return !s.line_numbers; }},
  };
  for (const auto& c : cases) {
    MenuEditor t;
    run_menu(t, ModeMenu1, c.keys);
    EXPECT_TRUE(c.done(t.ed.settings)) << c.name;
  }
  // f5 alone must end the menu, since nothing else is queued, and it has the same effect as the
  // letter g above.
  MenuEditor f;
  f.function_key(5);
  ModeMenu1(f.ed);
  EXPECT_FALSE(f.ed.settings.line_numbers);
}

TEST(ModeMenus, MenuOneGridKeyTurnsAnyGridOffAndOffToTheWholeLine) {
  // The key does not step through the values: 1 goes to 0, not on to 2, and only 0 leads to 2. The
  // first pair gives the list its type; the bare braces after it follow.
  for (auto [before, after] : {std::pair{0, 2}, {1, 0}, {2, 0}}) {
    MenuEditor t;
    t.ed.settings.cell_grid = before;
    run_menu(t, ModeMenu1, "m");
    EXPECT_EQ(t.ed.settings.cell_grid, after) << before;
  }
}

TEST(ModeMenus, ShowTheirLineAndLabelsThenLeaveSayingEditing) {
  MenuEditor t;
  MessageCapture capture(t.ed);
  try {
    // With no key queued the menu draws itself, asks for a key and throws, which leaves the screen
    // as the user would see it while choosing.
    ModeMenu2(t.ed);
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(message_text(t),
            "WordLap Click Beep Space Page Guide Alarm Voice Tab R)Only U)line J)B.Note ?");
  EXPECT_NE(screen_row(t.screen, kLabelRow).find("WordLP"), std::string::npos);
  EXPECT_EQ(capture.spoken.front(), sj("ﾓ'ｰﾄﾞ 2"));

  // A new editor, because the first was left in the middle of its menu.
  MenuEditor u;
  MessageCapture said(u.ed);
  run_menu(u, ModeMenu2, "\x1b");
  EXPECT_EQ(said.spoken.back(), sj("ﾍﾝｼｭｰ"));
  EXPECT_EQ(screen_row(u.screen, kLabelRow).find("WordLP"), std::string::npos);
}

TEST(ModeMenus, MenuTwoWordWrapShowsOnTheStatusLine) {
  MenuEditor t;
  show_status(t.ed);
  ASSERT_NE(screen_row(t.screen, 0).find("WlOn "), std::string::npos);
  run_menu(t, ModeMenu2, "w");
  EXPECT_FALSE(t.ed.settings.word_wrap);
  // The test redraws nothing itself, so the menu must have updated the status line.
  EXPECT_NE(screen_row(t.screen, 0).find("WlOff"), std::string::npos);
  run_menu(t, ModeMenu2, "\xC3");  // ﾃ, the W key
  EXPECT_TRUE(t.ed.settings.word_wrap);
}

TEST(ModeMenus, MenuTwoSpacingKeysKeepTheirSavedCopies) {
  MenuEditor t;
  Settings& s = t.ed.settings;
  run_menu(t, ModeMenu2, "s");
  EXPECT_TRUE(s.one_space_after_period);
  // The saved copy has to change with the live setting, because grade 2 overwrites the live one
  // and later restores it from the copy.
  EXPECT_TRUE(s.saved_one_space_after_period);
  run_menu(t, ModeMenu2, "3");
  EXPECT_TRUE(s.cursor_row_underline);
  EXPECT_TRUE(s.saved_cursor_row_underline);
  run_menu(t, ModeMenu2, "&");
  EXPECT_FALSE(s.two_spaces_after_mark);
  // After grade 2 the user's own choices come back.
  Grade2Cycle(t.ed);
  Grade2Cycle(t.ed);
  Grade2Cycle(t.ed);
  // The three presses go through modes 1, 2 and 0. Grade 2 switches both settings on by itself, so
  // they prove something only after the return to 0.
  EXPECT_TRUE(s.one_space_after_period);
  EXPECT_TRUE(s.cursor_row_underline);
}

TEST(ModeMenus, MenuThreeExtraHelpFilesNamedOrNot) {
  MenuEditor t;
  try {
    ModeMenu3(t.ed);
  } catch (const ScriptExhausted&) {
  }
  const std::string labels = screen_row(t.screen, kLabelRow);
  EXPECT_EQ(labels.find("HELP1>"), std::string::npos) << labels;
  EXPECT_NE(labels.find("辞書名"), std::string::npos);

  // Not named: the key does nothing and the menu waits for another.
  MenuEditor u;
  u.function_key(6);
  // ESC is needed to get out: f6 leaves the menu open here, and with nothing more queued the call
  // would throw.
  type_keys(u, "\x1b");
  ModeMenu3(u.ed);
  EXPECT_EQ(u.ed.settings.reference_files[2], "HELP.DOC");
  EXPECT_EQ(u.keyboard.pending_steps(), 0u);

  MenuEditor v;
  // Once slot 4 has a name, f7 puts that name into slot 2 and ends the menu.
  v.ed.settings.reference_files[4] = "MORE.DOC";
  v.function_key(7);
  ModeMenu3(v.ed);
  EXPECT_EQ(v.ed.settings.reference_files[2], "MORE.DOC");
  EXPECT_NE(message_text(v).find("MORE.DOC"), std::string::npos);
}

TEST(ModeMenus, MenuThreeChoosesTheDictionaries) {
  struct Case {
    std::string key;
    int scope;
    const char* shown;
  } cases[] = {
      {"n", 0, "検索対象辞書は \"NOTE.DIC\""},
      {"m", 1, "検索対象辞書は \"MEMO.DIC\""},
      {"b", 2, "検索対象辞書は \"NOTE.DIC\" と \"MEMO.DIC\""},
      {"\xD0", 0, "検索対象辞書は \"NOTE.DIC\""},  // ﾐ, the N key
  };
  for (const auto& c : cases) {
    MenuEditor t;
    // Starts from a scope other than the expected one, so a key that does nothing fails: 0 starts
    // from 1, 1 from 0 and 2 from 1.
    t.ed.settings.dictionary_scope = 1 - c.scope % 2;
    run_menu(t, ModeMenu3, c.key);
    EXPECT_EQ(t.ed.settings.dictionary_scope, c.scope) << c.key;
    EXPECT_EQ(message_text(t), c.shown);
  }
}

}  // namespace
}  // namespace tevo::test
