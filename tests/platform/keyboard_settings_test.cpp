/*
 * Feeds settings text to load_keyboard_settings and checks both results: the problems it returns
 * and the TerminalKeyboardOptions it fills in. Short literal lines cover values, comments and
 * rejected input. The sample key file is then loaded whole, and again one commented-out setting at
 * a time, with the results compared against default-constructed options.
 */
#include "platform/keyboard_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/key_map.h"
#include "platform/pc98_keys.h"

namespace tevo::platform {
namespace {

bool same_map(const KeyMap& a, const KeyMap& b) {
  // end_of_keys is the exclusive bound, so keys are compared from 0 up to the one before it.
  for (size_t i = 0; i < size_t(PcKey::end_of_keys); ++i) {
    if (a.target(PcKey(i)) != b.target(PcKey(i))) return false;
  }
  return true;
}

TEST(KeyboardSettings, SettingsAndCommentsOnALine) {
  const struct {
    const char* text;
    int hold_time_ms;
    const char* evdev;
    size_t problems;
  } cases[] = {
      {"hold-time = 120\n", 120, "", 0},
      {"hold-time = 120              # ms a key counts as held\n", 120, "", 0},
      {"Hold-Time=15\r\n", 15, "", 0},
      {"evdev = /dev/input/event3   # the exact key matrix\n", 60, "/dev/input/event3", 0},
      {"# hold-time = 120\n", 60, "", 0},
      {"hold-time = 5\n", 60, "", 1},
      {"hold-time = 60ms\n", 60, "", 1},
      {"hold-time =\n", 60, "", 1},
  };
  for (const auto& c : cases) {
    // Fresh options for each case, so 60 and "" are the defaults left when a line sets nothing or
    // is rejected: "hold-time = 5" reports one problem and leaves 60.
    TerminalKeyboardOptions options;
    EXPECT_EQ(load_keyboard_settings(c.text, options).size(), c.problems) << c.text;
    EXPECT_EQ(options.hold_time_ms, c.hold_time_ms) << c.text;
    EXPECT_EQ(options.evdev_device, c.evdev) << c.text;
  }
}

TEST(KeyboardSettings, AKeyLineWithACommentMapsTheKey) {
  TerminalKeyboardOptions options;
  EXPECT_TRUE(load_keyboard_settings("F11 = NFER   # for chords\n", options).empty());
  EXPECT_EQ(options.key_map.target(PcKey::f11), scan::nfer);
}

std::string sample_key_file() {
  std::ifstream in(TEVO_SOURCE_DIR "/data/TEVO.KEY");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sample copied into a new program directory changes nothing, and each setting it shows
// commented out is the default and is written so that it reads once the # is removed.
TEST(KeyboardSettings, TheSampleFileHoldsTheDefaults) {
  const std::string sample = sample_key_file();
  // An unreadable file gives an empty string, which would otherwise pass the default comparisons
  // below without testing the sample.
  ASSERT_FALSE(sample.empty());
  const TerminalKeyboardOptions defaults;
  TerminalKeyboardOptions options;
  EXPECT_TRUE(load_keyboard_settings(sample, options).empty());
  EXPECT_EQ(options.hold_time_ms, defaults.hold_time_ms);
  EXPECT_EQ(options.evdev_device, defaults.evdev_device);
  EXPECT_TRUE(same_map(options.key_map, defaults.key_map));

  std::istringstream lines(sample);
  int shown = 0;
  for (std::string line; std::getline(lines, line);) {
    // Needs "# " at the very start and a spaced " = ", which tells settings from prose comments.
    if (line.rfind("# ", 0) != 0 || line.find(" = ") == std::string::npos) continue;
    const std::string setting = line.substr(2);
    if (setting.rfind("evdev", 0) == 0) continue;  // an example: no device by default
    TerminalKeyboardOptions one;
    EXPECT_TRUE(load_keyboard_settings(setting, one).empty()) << setting;
    EXPECT_EQ(one.hold_time_ms, defaults.hold_time_ms) << setting;
    EXPECT_TRUE(same_map(one.key_map, defaults.key_map)) << setting;
    ++shown;
  }
  // Guards against the filter matching too little, since a loop that skips every line would pass.
  EXPECT_GT(shown, 10);
}

}  // namespace
}  // namespace tevo::platform
