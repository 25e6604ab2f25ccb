#include <gtest/gtest.h>

#include <string>

#include "support/screen_dump.h"
#include "support/test_editor.h"
#include "ui/kana_view_menu.h"
#include "ui/key_definitions.h"

namespace tevo {
namespace {

TEST(KanaViewMenu, KeysChooseTheKanaForm) {
  struct Case {
    std::string keys;
    int kana_mode, cellwise_kana, announcements;
  } cases[] = {
      {"1", 2, 0, 1},    {"2", 4, 0, 1}, {"3", 3, 0, 1},
      {"4", 5, 0, 1},    {"5", 1, 1, 1},  // the voiced-mark display
      {"x+2", 4, 0, 2},                   // other keys are ignored, + announces again
      {"\x1B", 1, 0, 1},                  // ESC leaves
  };
  for (const auto& c : cases) {
    test::TestEditor t;
    t.ed.settings.kana_mode = 1;
    t.ed.settings.beep_on_messages = 1;
    for (char k : c.keys) t.keyboard.console_text(std::string(1, k), 5);
    kana_view_menu(t.ed);
    EXPECT_EQ(t.ed.settings.kana_mode, c.kana_mode) << c.keys;
    EXPECT_EQ(t.ed.settings.cellwise_kana, c.cellwise_kana) << c.keys;
    EXPECT_EQ(t.speaker.beeps(), c.announcements + 2);            // each message beeps, then two
    EXPECT_EQ(test::screen_cells(t.screen, 24, 4, 6), " 保管 ");  // back to the plain labels
    EXPECT_EQ(test::screen_row(t.screen, 23).substr(0, 12), "かな表示");
  }
}

TEST(KanaViewMenu, FunctionKeysOfTheMenuLabels) {
  struct Case {
    int key;  // f1 = 0
    int kana_mode, cellwise_kana;
  } cases[] = {{0, 2, 0}, {1, 4, 0}, {2, 3, 0}, {3, 5, 0}, {4, 1, 1}};
  for (const auto& c : cases) {
    test::TestEditor t;
    t.ed.settings.kana_mode = 1;
    PrepareKeyDefinitions(t.ed);
    InstallKeyDefinitions(t.ed);
    ProgramMenuKeys(t.ed);  // the mode screen that opens the menu has done so
    t.keyboard.tap(static_cast<uint8_t>(platform::scan::f1 + c.key), 5);
    kana_view_menu(t.ed);
    EXPECT_EQ(t.ed.settings.kana_mode, c.kana_mode) << c.key;
    EXPECT_EQ(t.ed.settings.cellwise_kana, c.cellwise_kana) << c.key;
  }
}

}  // namespace
}  // namespace tevo
