#include "shell/program_directory.h"

#include <gtest/gtest.h>

#include <string>

#include "temp_dir.h"

namespace tevo {
namespace {

TEST(ProgramDirectory, ChosenFromTheEnvironment) {
  test::TempDir root;
  const std::string r = root.path;
  struct Case {
    const char *tevo_home, *xdg, *home;
    std::string expected;
  };
  // These strings must outlive the table, which holds only pointers into them.
  const std::string home = r + "home", mine = r + "mine", xdg = r + "xdg";
  const Case cases[] = {
      {mine.c_str(), xdg.c_str(), home.c_str(), mine + "/"},
      {"", xdg.c_str(), home.c_str(), xdg + "/tevo/"},
      {nullptr, nullptr, home.c_str(), home + "/.config/tevo/"},
      {nullptr, "relative/xdg", home.c_str(), home + "/.config/tevo/"},
      {nullptr, "", home.c_str(), home + "/.config/tevo/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(program_directory_from(c.tevo_home, c.xdg, c.home, ""), c.expected);
    // The test creates none of these directories itself, so the call must have done it.
    EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.expected;
  }
}

TEST(ProgramDirectory, FilledFromTheInstalledDataOnFirstStartOnly) {
  test::TempDir data, root;
  data.write("TEVO.DEF", "*0\r\n");
  data.write("HELP.DOC", "help");
  const std::string dir = root.path + "tevo";
  EXPECT_EQ(program_directory_from(dir.c_str(), nullptr, nullptr, data.path), dir + "/");
  EXPECT_EQ(root.read("tevo/HELP.DOC"), "help");
  EXPECT_TRUE(root.exists("tevo/TEVO.DEF"));

  // What the user removed or changed stays so.
  std::filesystem::remove(dir + "/TEVO.DEF");
  root.write("tevo/HELP.DOC", "mine");
  // The directory exists by now, so this second call must copy nothing, not even the file that was
  // removed.
  program_directory_from(dir.c_str(), nullptr, nullptr, data.path);
  EXPECT_FALSE(root.exists("tevo/TEVO.DEF"));
  EXPECT_EQ(root.read("tevo/HELP.DOC"), "mine");
}

// A directory made by an earlier version, or made empty by the user for TEVO_HOME, still gets
// each installed file it lacks; the next start copies nothing again.
TEST(ProgramDirectory, AFileItLacksReachesADirectoryThatAlreadyExists) {
  test::TempDir data, root;
  data.write("HELP.DOC", "help");
  data.write("NOTE.DIC", "note");
  std::filesystem::create_directories(root.path + "empty");
  std::filesystem::create_directories(root.path + "older");
  root.write("older/HELP.DOC", "mine");
  for (const char* name : {"empty", "older"}) {
    const std::string dir = root.path + name;
    program_directory_from(dir.c_str(), nullptr, nullptr, data.path);
    EXPECT_EQ(root.read(std::string(name) + "/NOTE.DIC"), "note") << name;
  }
  EXPECT_EQ(root.read("empty/HELP.DOC"), "help");
  EXPECT_EQ(root.read("older/HELP.DOC"), "mine");

  std::filesystem::remove(root.path + "older/NOTE.DIC");
  program_directory_from((root.path + "older").c_str(), nullptr, nullptr, data.path);
  EXPECT_FALSE(root.exists("older/NOTE.DIC"));
}

// Installed, the data is share/tevo beside the bin folder, wherever the prefix; run from the
// build (or installed without its data), the folder built in.
TEST(ProgramDirectory, DataFoundInstalledOrInTheSourceTree) {
  test::TempDir root;
  std::filesystem::create_directories(root.path + "usr/bin");
  std::filesystem::create_directories(root.path + "usr/share/tevo");
  std::filesystem::create_directories(root.path + "bare/bin");
  const struct {
    std::string program, expected;
  } cases[] = {
      {root.path + "usr/bin/tevo", root.path + "usr/share/tevo"},
      {root.path + "bare/bin/tevo", "/src/data"},
      {root.path + "build/default/tevo", "/src/data"},
      {"", "/src/data"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(data_directory_from(c.program, "/src/data"), c.expected) << c.program;
  }
}

}  // namespace
}  // namespace tevo
