// The shell escape's prompt and the directory the editor follows afterwards.
#include "shell/shell_escape.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/fault_dos.h"
#include "support/file_test_support.h"
#include "support/screen_dump.h"
#include "temp_dir.h"

namespace tevo::test {
namespace {

struct ShellEditor : FileEditor {
  ShellEditor() { ed.shell.start_dir = dos.host(""); }
  // Makes a directory on drive A and answers its host path.
  std::string make_dir(const std::string& relative) {
    std::filesystem::create_directories(dos.host(relative));
    return dos.host(relative);
  }
};

TEST(ShellEscape, ATypedCdIsFollowedAndTheEditorEndsThere) {
  ShellEditor t;
  const std::string deep = t.make_dir("deep/er");
  // The command, "Hit Any Key", then ESC at the prompt again.
  type_keys(t, "cd '" + deep + "'\r \x1b");
  shell_escape(t.ed);
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  EXPECT_EQ(t.dos.current_directory(0), "/deep/er");
  EXPECT_EQ(t.ed.shell.start_dir, deep);
}

TEST(ShellEscape, ADirectoryNoDriveHoldsLeavesTheEditorWhereItWas) {
  ShellEditor t;
  t.make_dir("here");
  ASSERT_EQ(t.dos.change_directory("A:/here"), 0);
  t.ed.shell.start_dir = t.dos.host("here");
  type_keys(t, "cd /\r \x1b");
  shell_escape(t.ed);
  EXPECT_EQ(t.dos.current_directory(0), "/here");
}

TEST(ShellEscape, TheTypedLineRunsAsShWouldRunIt) {
  ShellEditor t;
  TempDir dir;
  // No arguments and $0 "sh", as with sh -c; quoting and blanks as typed.
  type_keys(t, "echo \"$#:$0\" 'a  b' > '" + dir.file("out") + "'\r \x1b");
  shell_escape(t.ed);
  std::ifstream in(dir.file("out"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "0:sh a  b\n");
}

// The message line while the prompt waits for the first key.
std::string prompt_row(ShellEditor& t) {
  try {
    shell_escape(t.ed);
  } catch (const ScriptExhausted&) {
  }
  return message_text(t);
}

TEST(ShellEscape, ALongDirectoryLeavesTheFieldItsLeastWidth) {
  ShellEditor t;
  const std::string name(70, 'd');
  t.ed.shell.start_dir = t.make_dir(name + "/end");
  const std::string row = prompt_row(t);
  ASSERT_EQ(row.substr(0, 5), "TEVO ") << row;
  const size_t prompt_end = row.find('>');
  ASSERT_NE(prompt_end, std::string::npos) << row;
  EXPECT_LE(prompt_end + 1, 80u - 20u) << row;             // twenty columns or more for the command
  EXPECT_NE(row.find("/end>"), std::string::npos) << row;  // the directory's end stays in view
  EXPECT_EQ(t.screen.cursor_column, static_cast<int>(prompt_end + 1));

  ShellEditor u;
  EXPECT_EQ(prompt_row(u).substr(0, 9), "TEVO A:/>");
}

TEST(UserShell, AnAbsolutePathToAnExecutableElseBinSh) {
  TempDir dir;
  dir.write("not-executable", "#!/bin/sh\n");
  dir.write("runs", "#!/bin/sh\n");
  ::chmod(dir.file("runs").c_str(), 0755);
  const char* saved = std::getenv("SHELL");
  const std::optional<std::string> before =
      saved ? std::optional<std::string>(saved) : std::nullopt;
  struct Case {
    std::optional<std::string> shell;
    std::string chosen;
  } cases[] = {
      {std::nullopt, "/bin/sh"},
      {"", "/bin/sh"},
      {"bash", "/bin/sh"},
      {dir.file("missing"), "/bin/sh"},
      {dir.file("not-executable"), "/bin/sh"},
      {dir.path, "/bin/sh"},
      {dir.file("runs"), dir.file("runs")},
  };
  for (const auto& c : cases) {
    if (c.shell) {
      ::setenv("SHELL", c.shell->c_str(), 1);
    } else {
      ::unsetenv("SHELL");
    }
    EXPECT_EQ(user_shell(), c.chosen) << c.shell.value_or("(unset)");
  }
  if (before) {
    ::setenv("SHELL", before->c_str(), 1);
  } else {
    ::unsetenv("SHELL");
  }
}

}  // namespace
}  // namespace tevo::test
