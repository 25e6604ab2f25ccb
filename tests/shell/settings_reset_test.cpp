/*
 * Checks the two ways of resetting. One restores only the option group, the OptionSettings base of
 * Settings, and the other restores the whole editor state. Both tests first move fields of both
 * groups off their defaults, so that a field left alone can be told from one that was reset.
 */
#include <gtest/gtest.h>

#include "platform/break_flag.h"
#include "shell/settings.h"
#include "support/test_editor.h"

namespace tevo {
namespace {

void change_both_groups(Settings& s) {
  s.text_rows = 17;
  s.colour_settings[3] = 0x02;
  s.scroll_by_page = 1;
  s.printer_model = 13;
  s.saved_one_space_after_period = 1;
  s.start_line = 9;
  s.new_cells_per_line = 40;
  s.program_dir = "/x/";
  s.tab_stops[5] = 1;
}

TEST(SettingsReset, OptionGroupGoesBackToItsDefaultsAndTheStartGroupStays) {
  test::TestEditor t;
  change_both_groups(t.ed.settings);
  reset_option_settings(t.ed);
  // The cast limits the comparison to the base part; comparing all of Settings would fail on the
  // start group.
  EXPECT_TRUE(static_cast<OptionSettings&>(t.ed.settings) == OptionSettings{});
  EXPECT_EQ(t.ed.settings.start_line, 9);
  EXPECT_EQ(t.ed.settings.program_dir, "/x/");
}

TEST(SettingsReset, ResetStateClearsEverything) {
  test::TestEditor t;
  change_both_groups(t.ed.settings);
  t.ed.doc.current_line_no = 40;
  t.ed.loop.guide_refresh = false;
  t.ed.shell.quit_requested = true;
  // This flag lives outside the editor object, so a new TestEditor alone would not show that it is
  // cleared.
  break_flag = true;
  reset_state(t.ed);
  EXPECT_TRUE(t.ed.settings == Settings{});
  EXPECT_EQ(t.ed.doc.current_line_no, 1);
  EXPECT_TRUE(t.ed.loop.guide_refresh);
  EXPECT_FALSE(t.ed.shell.quit_requested);
  EXPECT_FALSE(break_flag);
}

}  // namespace
}  // namespace tevo
