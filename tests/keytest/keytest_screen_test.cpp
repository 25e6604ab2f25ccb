/*
 * Draws a hand-filled KeytestView onto a TextScreen and compares the resulting rows, so no
 * keyboard or terminal is needed. One test fills every part of the view for each key source; the
 * other leaves the problem text empty to see what takes its row.
 */
#include "keytest/keytest_screen.h"

#include <gtest/gtest.h>

#include "support/screen_dump.h"

namespace tevo::keytest {
namespace {

TEST(KeytestScreen, ShowsSourceHeldKeysModifierLayoutAndChords) {
  struct Case {
    platform::MatrixSource source;
    const char* source_row;
  } cases[] = {
      {platform::MatrixSource::kitty, "入力元: kitty キーボードプロトコル"},
      {platform::MatrixSource::evdev, "入力元: evdev /dev/input/event3"},
      {platform::MatrixSource::hold_time, "入力元: 保持時間 75 ms"},
  };
  for (const auto& c : cases) {
    platform::TextScreen screen;
    KeytestView v;
    v.source = c.source;
    v.hold_time_ms = 75;
    v.evdev_device = "/dev/input/event3";
    v.problem = "key map line 2: unknown PC key \"x\"";
    // Group g is drawn on row g + 3: group 4 on row 7, group 0Eh on row 17.
    v.groups[4] = 0x01;     // F
    v.groups[0x0E] = 0x15;  // SHIFT, kana lock, CTRL
    v.layout = 3;
    v.chords = {0x07, 0x3F};
    draw_keytest(screen, v);
    EXPECT_EQ(test::screen_row(screen, 1).rfind(c.source_row, 0), 0u)
        << test::screen_row(screen, 1);
    // The problem wins this row even for the hold-time source, which otherwise puts its hint
    // there.
    EXPECT_EQ(test::screen_row(screen, 2), "key map line 2: unknown PC key \"x\"");
    EXPECT_EQ(test::screen_row(screen, 7), "4 F G H J K L ; :");
    EXPECT_EQ(test::attribute_row(screen, 7).substr(2, 4), "Wwww");  // F shown held, G not
    EXPECT_EQ(test::screen_row(screen, 17), "E SHIFT CAPS kana(ロック) GRPH CTRL");
    // GRPH is bit 3, which 0x15 leaves clear, so this row does not list the held keys.
    EXPECT_EQ(test::screen_row(screen, 19), "修飾キー: GRPH (08h)");
    EXPECT_EQ(test::screen_row(screen, 20), "レイアウト 3 パーキンス方式 (ﾊﾟｰｷﾝｽ J)");
    EXPECT_EQ(test::screen_row(screen, 21), "点字: 点 1-2-3-4-5-6  =  ⠿");
    EXPECT_EQ(test::screen_row(screen, 22), "これまで: ⠇L ⠿=");
  }
}

TEST(KeytestScreen, TheHoldTimeSaysHowToHaveExactChords) {
  for (auto source : {platform::MatrixSource::hold_time, platform::MatrixSource::kitty}) {
    platform::TextScreen screen;
    KeytestView v;
    v.source = source;
    v.hold_time_ms = 60;
    draw_keytest(screen, v);
    const std::string row = test::screen_row(screen, 2);
    // Comparing two truth values checks both ways: the hint must appear for hold time and be
    // absent for kitty.
    EXPECT_EQ(row.find("正確な和音には kitty プロトコルの端末") == 0,
              source == platform::MatrixSource::hold_time)
        << row;
  }
}

}  // namespace
}  // namespace tevo::keytest
