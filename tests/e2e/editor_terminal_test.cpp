// However the editor ends, the terminal is given back as it was found.
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>

#include "support/tmux_editor.h"

namespace tevo::test {
namespace {

TEST(EditorTerminal, SigtermGivesTheShellItsTerminalBack) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  EditorSandbox sandbox;
  ASSERT_TRUE(sandbox.ready()) << "no editor binary";
  // The editor under a shell, which tells its process id.
  sandbox.write_file("run.sh", "echo $$ > editor.pid\nexec \"$@\"\n");
  auto env = sandbox.env();
  env.push_back("PS1=shell$ ");
  TmuxSession s({"/bin/sh", "-c", "cd \"$1\" && exec /bin/sh -i", "sh", sandbox.work()}, env);
  ASSERT_TRUE(s.started());
  ASSERT_TRUE(s.wait_for_text("shell$"));
  s.send_text("echo before-the-editor; sh run.sh " + EditorSandbox::editor_path() + " " +
              EditorSandbox::kEmptyBook);
  s.send_keys({"Enter"});
  ASSERT_TRUE(s.wait_for_text("６点式")) << s.capture();
  EXPECT_EQ(s.tmux({"display-message", "-p", "#{alternate_on}"}), "1\n");

  const int pid = std::stoi(sandbox.read_file("editor.pid"));
  ASSERT_GT(pid, 1);
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  ASSERT_TRUE(s.wait_until([](const std::string& screen) {
    // The editing screen gone and the shell's prompt at the end again.
    return screen.find("６点式") == std::string::npos && screen.size() > 6 &&
           screen.compare(screen.size() - 6, 6, "shell$") == 0;
  })) << s.capture();
  EXPECT_EQ(s.tmux({"display-message", "-p",
                    "#{alternate_on} #{cursor_flag} #{wrap_flag} #{keypad_flag} "
                    "#{keypad_cursor_flag}"}),
            "0 1 1 0 0\n");
  // The shell's own lines are back, and a command sees a cooked, echoing terminal.
  s.send_text(
      "stty -a | tr ' ' '\\n' | grep -x -e icanon -e echo -e icrnl -e opost | sort | tr '\\n' ,");
  s.send_keys({"Enter"});
  ASSERT_TRUE(s.wait_for_text("echo,icanon,icrnl,opost,")) << s.capture();
  EXPECT_NE(s.capture().find("before-the-editor"), std::string::npos) << s.capture();
}

}  // namespace
}  // namespace tevo::test
