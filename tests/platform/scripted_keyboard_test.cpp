#include "support/scripted_keyboard.h"

#include <gtest/gtest.h>

#include "platform/break_flag.h"

namespace tevo::test {
namespace {

using platform::BiosKey;
namespace scan = platform::scan;
constexpr uint8_t F = 0x20, D = 0x1F, S = 0x1E;

struct ScriptedKeyboardTest : ::testing::Test {
  void SetUp() override { break_flag = false; }
  void TearDown() override { break_flag = false; }
  VirtualClock clock;
  ScriptedKeyboard kb{clock};
};

// Looks at the matrix until it is empty, collecting every key seen in groups 3 and 4, as the
// braille reader does; returns the number of looks.
int look_until_released(ScriptedKeyboard& kb, uint8_t& g3, uint8_t& g4) {
  int looks = 0;
  for (;;) {
    uint8_t g0 = kb.matrix_group(0);
    uint8_t a = kb.matrix_group(3), b = kb.matrix_group(4);
    ++looks;
    if (!(g0 | a | b)) return looks;
    g3 |= a, g4 |= b;
  }
}

TEST_F(ScriptedKeyboardTest, ChordsAndStaggeredPressesAreSeenByLooksOnTheClock) {
  // F, D, S together; then F, D, S one after another while F is held.
  kb.chord({F, D, S}, 0, 30);
  kb.press(F, 100).press(D, 10).press(S, 10).release(D, 5).release(F).release(S, 5);
  EXPECT_EQ(kb.read(), (BiosKey{F, 'f'}));
  uint8_t g3 = 0, g4 = 0;
  EXPECT_EQ(look_until_released(kb, g3, g4), 30);  // 1 ms a look, released at 30 ms
  EXPECT_EQ(clock.now_ms(), 30u);
  EXPECT_EQ(g3, 0xC0);
  EXPECT_EQ(g4, 0x01);
  EXPECT_EQ(kb.read(), (BiosKey{D, 'd'}));
  EXPECT_EQ(kb.read(), (BiosKey{S, 's'}));

  EXPECT_EQ(kb.read(), (BiosKey{F, 'f'}));
  EXPECT_EQ(clock.now_ms(), 130u);  // a blocking read moves the clock to the next key
  g3 = g4 = 0;
  look_until_released(kb, g3, g4);
  EXPECT_EQ(g3, 0xC0);
  EXPECT_EQ(g4, 0x01);
  EXPECT_EQ(kb.pending_steps(), 0u);
  EXPECT_EQ(kb.read(), (BiosKey{D, 'd'}));
  EXPECT_EQ(kb.read(), (BiosKey{S, 's'}));
  EXPECT_THROW(kb.read(), ScriptExhausted);
}

TEST_F(ScriptedKeyboardTest, TapBetweenLooksCountsForExactlyOneLook) {
  kb.tap(F, 5, 1);
  EXPECT_EQ(kb.matrix_group(4), 0);
  EXPECT_EQ(kb.matrix_group(0), 0);  // 1 ms
  clock.advance(10);                 // press and release both fall before the next look
  EXPECT_EQ(kb.look(), (BiosKey{F, 'f'}));
  EXPECT_EQ(kb.matrix_group(4), 0x01);  // between looks: seen pressed since the last look
  EXPECT_EQ(kb.matrix_group(0), 0);
  EXPECT_EQ(kb.matrix_group(4), 0x01);
  EXPECT_EQ(kb.matrix_group(0), 0);
  EXPECT_EQ(kb.matrix_group(4), 0);
}

TEST_F(ScriptedKeyboardTest, ShiftKeysHeldInTheScriptChooseTheCharacterAndTheStatus) {
  using namespace platform::shift_bit;
  kb.press(scan::shift).tap(F).tap(scan::f1).release(scan::shift);
  kb.press(scan::ctrl).tap(0x2B).tap(0x01).press_char(0x01, '1').release(0x01);
  kb.release(scan::ctrl);
  kb.press(scan::kana).tap(F).release(scan::kana).tap(F);
  EXPECT_EQ(kb.read(), (BiosKey{F, 'F'}));
  EXPECT_EQ(kb.shift_status(), shift);
  EXPECT_EQ(kb.matrix_group(0x0E), 0x01);
  EXPECT_EQ(kb.read(), (BiosKey{0x82, 0}));
  EXPECT_EQ(kb.read(), (BiosKey{0x2B, 0x03}));
  EXPECT_EQ(kb.shift_status(), ctrl);
  EXPECT_EQ(kb.read(), (BiosKey{0x01, '1'}));  // CTRL+1 itself gave no key
  EXPECT_EQ(kb.read(), (BiosKey{F, 0xCA}));
  EXPECT_EQ(kb.shift_status(), kana);
  EXPECT_EQ(kb.read(), (BiosKey{F, 'f'}));
  EXPECT_EQ(kb.shift_status(), 0);
}

TEST_F(ScriptedKeyboardTest, LookingForEverAtHeldKeysThrows) {
  kb.press(scan::ctrl).press(F, 10);
  EXPECT_EQ(kb.read_if_waiting(), std::nullopt);
  EXPECT_EQ(kb.matrix_group(0x0E), 0x10);
  for (int i = 0; i < 10; ++i) kb.matrix_group(0);
  EXPECT_EQ(kb.matrix_group(4), 0x01);
  EXPECT_THROW(for (int i = 0; i < 3; ++i) kb.matrix_group(0), ScriptExhausted);
}

TEST_F(ScriptedKeyboardTest, ConsoleAndBiosShareOneQueue) {
  platform::KeyDefinitions d{};
  d[0] = 0xFE, d[6] = 0xE0;  // f1 sends E0h after its label
  d[320] = 0xEA;             // ROLL UP
  kb.set_key_definitions(d);
  kb.tap(F, 0, 0).tap(scan::f1 + 1, 0, 0).tap(scan::xfer, 0, 0).tap(scan::f1, 0, 0);
  kb.console_text("\x82\xA0").tap(scan::roll_up, 0, 0).bios_key(0x1C, 0x0D, 5);
  EXPECT_TRUE(kb.console_input_waiting());
  EXPECT_EQ(kb.console_read(), 'f');
  EXPECT_EQ(kb.console_read(), 0xE0);                 // f2 and XFER send nothing
  EXPECT_EQ(kb.look(), (BiosKey{scan::roll_up, 0}));  // BIOS reads pass over the text
  EXPECT_EQ(kb.console_read(), 0x82);
  EXPECT_EQ(kb.console_read(), 0xA0);
  EXPECT_EQ(kb.console_read(), 0xEA);
  EXPECT_EQ(kb.read(), (BiosKey{0x1C, 0x0D}));
  EXPECT_FALSE(kb.console_input_waiting());
  EXPECT_THROW(kb.console_read(), ScriptExhausted);

  kb.tap(scan::xfer);
  EXPECT_FALSE(kb.console_input_waiting());  // a key that sends nothing is no input
  EXPECT_EQ(kb.read_if_waiting(), (BiosKey{scan::xfer, 0}));
}

TEST_F(ScriptedKeyboardTest, StopAndWaitingOnTheClock) {
  kb.stop(50).tap(scan::stop, 50);
  kb.wait_for_input(20);
  EXPECT_EQ(clock.now_ms(), 20u);
  EXPECT_FALSE(break_flag);
  kb.wait_for_input();
  EXPECT_EQ(clock.now_ms(), 50u);
  EXPECT_TRUE(break_flag.exchange(false));
  kb.wait_for_input();
  EXPECT_TRUE(break_flag.exchange(false));  // the STOP key raises the break as well
  EXPECT_EQ(kb.read(), (BiosKey{scan::stop, 0}));
  kb.wait_for_input();  // the release
  EXPECT_THROW(kb.wait_for_input(), ScriptExhausted);
}

}  // namespace
}  // namespace tevo::test
