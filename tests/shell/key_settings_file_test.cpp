/*
 * Reads the keyboard settings file and checks both results of `read_key_settings`: the options it
 * fills in and the list of problems it returns. A bad line costs only itself, while a file that is
 * unsuitable as a whole leaves the defaults, seen here as a hold time of 60. Each test writes its
 * files into a temporary directory and starts from fresh options.
 */
#include "shell/key_settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "shell/settings_io.h"
#include "shell/temp_dir.h"

namespace tevo::test {
namespace {

namespace fs = std::filesystem;

// Used only to show the whole list when a count is wrong.
std::string joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  return all;
}

TEST(KeySettingsFile, SettingsAndKeyMapLinesAreReadAndBadLinesNamedByTheirNumber) {
  TempDir dir;
  dir.write("TEVO.KEY",
            "# keyboard\n"
            "hold-time = 80\n"
            "evdev = /dev/input/event3\n"
            "Nokey = ESC\n"
            "hold-time = 5000\n");
  platform::TerminalKeyboardOptions options;
  const auto problems = read_key_settings(dir.file("TEVO.KEY"), options);
  EXPECT_EQ(options.hold_time_ms, 80);
  EXPECT_EQ(options.evdev_device, "/dev/input/event3");
  // The count is asserted because the lines below index the list.
  ASSERT_EQ(problems.size(), 2u) << joined(problems);
  EXPECT_NE(problems[0].find("line 5: hold-time"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("line 4: unknown PC key \"Nokey\""), std::string::npos) << problems[1];
}

// Only a regular file is read: a pipe or a device of that name is never opened (a pipe would
// hang the start, a device of endless bytes fill the memory).
TEST(KeySettingsFile, OnlyARegularFileIsRead) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("PIPE").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir.file("ZERO"));
  fs::create_directories(dir.file("DIR"));
  for (const char* name : {"PIPE", "ZERO", "DIR"}) {
    SCOPED_TRACE(name);
    platform::TerminalKeyboardOptions options;
    const auto problems = read_key_settings(dir.file(name), options);
    ASSERT_EQ(problems.size(), 1u) << joined(problems);
    EXPECT_NE(problems[0].find("not a regular file"), std::string::npos);
    EXPECT_EQ(options.hold_time_ms, 60);
  }
  platform::TerminalKeyboardOptions options;
  // A missing file is no problem at all, unlike a name that exists but is not a regular file.
  EXPECT_TRUE(read_key_settings(dir.file("MISSING"), options).empty());
}

TEST(KeySettingsFile, OverlongLinesAndEndlessFilesAreCutWithAMessage) {
  TempDir dir;
  dir.write("LONG", "hold-time = 90\n" + std::string(5000, 'x') + "\nhold-time = 70\n");
  platform::TerminalKeyboardOptions options;
  auto problems = read_key_settings(dir.file("LONG"), options);
  EXPECT_EQ(options.hold_time_ms, 70);  // the lines after it still count
  ASSERT_EQ(problems.size(), 1u) << joined(problems);
  EXPECT_NE(problems[0].find("line 2: longer than"), std::string::npos) << problems[0];

  std::string many;
  // The loop writes one comment more than the limit, so the hold time after them lies beyond what
  // is read and 60 remains.
  for (int i = 0; i <= kKeySettingsLines; ++i) many += "# comment\n";
  dir.write("MANY", many + "hold-time = 99\n");
  platform::TerminalKeyboardOptions cut;
  problems = read_key_settings(dir.file("MANY"), cut);
  EXPECT_EQ(cut.hold_time_ms, 60);
  ASSERT_EQ(problems.size(), 1u) << joined(problems);
  EXPECT_NE(problems[0].find("the rest is not read"), std::string::npos);
}

}  // namespace
}  // namespace tevo::test
