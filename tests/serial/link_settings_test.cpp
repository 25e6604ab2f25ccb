/*
 * Feeds text to load_link_settings and checks both the values that land in LinkSettings and the
 * list of problems returned, then loads the sample data file, which must leave the defaults alone.
 */
#include "serial/link_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tevo {
namespace {

TEST(LinkSettingsFile, ReadsEachSettingAndReportsWhatItCannotUse) {
  LinkSettings s;
  const auto problems = load_link_settings(
      "# the notetaker\r\n"
      "port = /dev/ttyUSB0   # the adapter\n"
      "display = brltty\n"
      "brltty-host = :3\n"
      "brltty-auth = none\n"
      "\n"
      "port = ttyS0\n"
      "display = sometimes\n"
      "speed 9600\n"
      "colour = red\n",
      s);
  EXPECT_EQ(s.port_path, "/dev/ttyUSB0");
  EXPECT_EQ(s.path, DisplayPath::brltty);
  EXPECT_EQ(s.brltty_host, ":3");
  EXPECT_EQ(s.brltty_auth, "none");
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_EQ(problems[0].rfind("line 7: ", 0), 0u);
  EXPECT_EQ(problems[3].rfind("line 10: ", 0), 0u);
}

TEST(LinkSettingsFile, TheSampleChangesNothing) {
  std::ifstream in(TEVO_SOURCE_DIR "/data/TEVO.LNK");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  LinkSettings s;
  EXPECT_TRUE(load_link_settings(text.str(), s).empty());
  EXPECT_EQ(s.port_path, "");
  EXPECT_EQ(s.path, DisplayPath::automatic);
}

}  // namespace
}  // namespace tevo
