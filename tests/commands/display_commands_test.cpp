/*
 * Checks that DisplayToggle leaves the braille view for the one kana_mode selects, and that a
 * second call restores both view settings and the drawn row.
 */
#include <gtest/gtest.h>

#include "commands/handlers.h"
#include "support/document_builder.h"
#include "support/screen_dump.h"
#include "ui/screen.h"

namespace tevo {
namespace {

TEST(DisplayToggle, GoesToTheChosenKanaViewAndBackToBraille) {
  // Mode 5 shares kana_view 3 with mode 3 and differs only in ink_only_view, so both settings have
  // to be compared.
  struct Case {
    int kana_mode, kana_view, ink_only_view;
  } cases[] = {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 1}, {5, 3, 1}};
  for (const auto& c : cases) {
    test::DocumentEditor t;
    test::build_document(t.ed, {"@*"});
    t.ed.settings.beep_on_messages = 1;
    t.ed.settings.kana_mode = c.kana_mode;
    first_draw(t.ed, true);
    const std::string braille_row = test::screen_row(t.screen, 1);
    ASSERT_NE(braille_row.find("⠈⠡"), std::string::npos) << braille_row;

    DisplayToggle(t.ed);
    EXPECT_EQ(t.ed.settings.kana_view, c.kana_view) << c.kana_mode;
    EXPECT_EQ(t.ed.settings.ink_only_view, c.ink_only_view) << c.kana_mode;
    // The speaker is not cleared between the toggles: two beeps on the way to kana plus one on the
    // way back make the 3 expected below.
    EXPECT_EQ(t.speaker.beeps(), 2) << c.kana_mode;
    if (c.kana_mode == 2) {
      EXPECT_NE(test::screen_row(t.screen, 1).find("きゃ"), std::string::npos);
    }
    EXPECT_NE(test::screen_row(t.screen, 1), braille_row) << c.kana_mode;

    DisplayToggle(t.ed);
    EXPECT_EQ(t.ed.settings.kana_view, 0);
    EXPECT_EQ(t.ed.settings.ink_only_view, 0);
    EXPECT_EQ(t.speaker.beeps(), 3);
    EXPECT_EQ(test::screen_row(t.screen, 1), braille_row) << c.kana_mode;
  }
}

}  // namespace
}  // namespace tevo
