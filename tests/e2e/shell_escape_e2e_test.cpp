// The shell escape on real terminals: the file menu's E opens the prompt, RETURN on an empty
// line the user's shell; the editor comes back as it was, in the directory the shell left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tmux_editor.h"
#include "support/vterm_terminal.h"

namespace tevo::test {
namespace {

// The editor in tmux with `shell` as the user's shell.
struct ShellEscapeEditor {
  explicit ShellEscapeEditor(const std::string& shell) {
    if (!usable()) return;
    // Set inside the pane: tmux gives its panes its own SHELL.
    std::vector<std::string> argv = {"/usr/bin/env", "SHELL=" + shell};
    for (const auto& a : sandbox.command()) argv.push_back(a);
    session = std::make_unique<TmuxSession>(argv, sandbox.env());
    started = session->started() && session->wait_for_text("６点式");
  }
  bool usable() const { return TmuxSession::available() && sandbox.ready(); }
  // ESC E: the shell-escape prompt.
  bool open_prompt() const {
    session->send_keys({"Escape"});
    session->wait_for_text("MS-DOS");
    session->send_text("e");
    return session->wait_for_text("TEVO A:");
  }
  EditorSandbox sandbox;
  std::unique_ptr<TmuxSession> session;
  bool started = false;
};

#define START_SHELL_EDITOR(e)                                       \
  ASSERT_TRUE((e).usable()) << "tmux or the editor binary missing"; \
  ASSERT_TRUE((e).started) << (e).session->capture()

// The editing screen without its message line.
std::vector<std::string> editing_rows(const TmuxSession& s) {
  auto rows = s.rows();
  rows.resize(23);
  return rows;
}

TEST(ShellEscapeEndToEnd, TheShellRunsAndTheEditorComesBackAsItWas) {
  for (const std::string shell : {"/bin/sh", "/bin/bash"}) {
    SCOPED_TRACE(shell);
    ShellEscapeEditor e(shell);
    START_SHELL_EDITOR(e);
    TmuxSession& s = *e.session;
    const auto before = editing_rows(s);
    const std::string book = e.sandbox.read_file(EditorSandbox::kEmptyBook);

    ASSERT_TRUE(e.open_prompt()) << s.capture();
    s.send_keys({"Enter"});
    ASSERT_TRUE(s.wait_for_text("TEVO に戻るには EXIT と入力して下さい")) << s.capture();
    EXPECT_EQ(s.tmux({"display-message", "-p", "#{alternate_on} #{cursor_flag}"}), "0 1\n");
    s.send_text("echo hi; exit");
    s.send_keys({"Enter"});
    ASSERT_TRUE(s.wait_for_text("TEVO A:")) << s.capture();
    EXPECT_EQ(s.tmux({"display-message", "-p", "#{alternate_on}"}), "1\n");
    s.send_keys({"Escape"});
    ASSERT_TRUE(s.wait_until([&](const std::string& screen) {
      return screen.find("TEVO A:") == std::string::npos && editing_rows(s) == before;
    })) << s.capture();
    EXPECT_EQ(e.sandbox.read_file(EditorSandbox::kEmptyBook), book);
  }
}

TEST(ShellEscapeEndToEnd, ACdInTheShellLeavesTheEditorThere) {
  for (const std::string shell : {"/bin/sh", "/bin/bash"}) {
    SCOPED_TRACE(shell);
    ShellEscapeEditor e(shell);
    START_SHELL_EDITOR(e);
    TmuxSession& s = *e.session;
    ASSERT_TRUE(e.open_prompt()) << s.capture();
    s.send_keys({"Enter"});
    ASSERT_TRUE(s.wait_for_text("TEVO に戻るには EXIT と入力して下さい")) << s.capture();
    s.send_text("cd /tmp; exit");
    s.send_keys({"Enter"});
    ASSERT_TRUE(s.wait_for_text("TEVO A:/tmp>")) << s.capture();
    s.send_keys({"Escape"});
    ASSERT_TRUE(s.wait_until([](const std::string& screen) {
      return screen.find("TEVO A:") == std::string::npos;
    })) << s.capture();
    // The file prompt's selector lists the shell's directory.
    s.send_keys({"Escape"});
    ASSERT_TRUE(s.wait_for_text("MS-DOS")) << s.capture();
    s.send_text("o");
    ASSERT_TRUE(s.wait_for_text("編集ファイル名：")) << s.capture();
    s.send_text("*");
    s.send_keys({"Enter"});
    ASSERT_TRUE(s.wait_for_text("== 編集 == <<A:/tmp>>")) << s.capture();
  }
}

TEST(ShellEscapeEndToEnd, CtrlCAndCtrlZReachTheCommandAndNotTheEditor) {
  ShellEscapeEditor e("/bin/sh");
  START_SHELL_EDITOR(e);
  TmuxSession& s = *e.session;
  ASSERT_TRUE(e.open_prompt()) << s.capture();
  s.send_text("sleep 30; echo not-interrupted");
  s.send_keys({"Enter"});
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    return s.tmux({"display-message", "-p", "#{alternate_on}"}) == "0\n";
  })) << s.capture();
  s.send_keys({"C-c"});
  ASSERT_TRUE(s.wait_for_text("Hit Any Key")) << s.capture();
  EXPECT_EQ(s.capture().find("not-interrupted"), std::string::npos) << s.capture();
  s.send_keys({"Space"});
  // The editor heard nothing of CTRL+C: the prompt waits for the next line.
  ASSERT_TRUE(s.wait_for_text("TEVO A:")) << s.capture();

  s.send_text("sleep 1; echo slept-on");
  s.send_keys({"Enter"});
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    return s.tmux({"display-message", "-p", "#{alternate_on}"}) == "0\n";
  })) << s.capture();
  s.send_keys({"C-z"});
  // The stopped command is continued: it ends by itself and the editor waits for it.
  ASSERT_TRUE(s.wait_until(
      [](const std::string& screen) {
        const size_t slept = screen.find("slept-on");
        return slept != std::string::npos && screen.find("Hit Any Key", slept) != std::string::npos;
      },
      8000))
      << s.capture();
  s.send_keys({"Space"});
  ASSERT_TRUE(s.wait_for_text("TEVO A:")) << s.capture();
  EXPECT_FALSE(s.ended());
}

#if TEVO_HAVE_VTERM
// The terminal's mode before the editor, while a command of the shell escape runs, and after
// the editor has ended, through a pseudo-terminal: the command sees the shell's own mode and
// the normal screen, and a command that leaves the terminal raw does not leave it so.
TEST(ShellEscapeEndToEnd, TheTerminalIsTheShellsWhileACommandRunsAndAfter) {
  EditorSandbox sandbox;
  ASSERT_TRUE(sandbox.ready()) << "no editor binary";
  VtermTerminal term(25, 80);
  const std::string script = "cd \"$1\" || exit 1; stty -g > before.txt; \"$2\" " +
                             std::string(EditorSandbox::kEmptyBook) +
                             "; stty -g > after.txt; echo editor-gone";
  ASSERT_TRUE(
      term.start({"/bin/sh", "-c", script, "sh", sandbox.work(), EditorSandbox::editor_path()},
                 sandbox.env()));
  ASSERT_TRUE(term.wait_for_text("６点式")) << term.text();
  EXPECT_TRUE(term.alt_screen());
  term.send("\x1b");
  ASSERT_TRUE(term.wait_for_text("MS-DOS")) << term.text();
  term.send("e");
  ASSERT_TRUE(term.wait_for_text("TEVO A:")) << term.text();
  // The command leaves the terminal raw and without echo.
  sandbox.write_file("during.sh",
                     "stty -g > during.txt; echo running-$((6*7)); sleep 1; stty raw -echo\n");
  term.send("sh during.sh\r");
  ASSERT_TRUE(term.wait_for_text("running-42")) << term.text();
  EXPECT_FALSE(term.alt_screen());
  EXPECT_TRUE(term.cursor_visible());
  ASSERT_TRUE(term.wait_for_text("Hit Any Key")) << term.text();
  term.send(" ");
  ASSERT_TRUE(term.wait_until([&] { return term.alt_screen(); })) << term.text();
  ASSERT_TRUE(term.wait_for_text("TEVO A:")) << term.text();
  term.send("\x1b");  // leaves the prompt
  ASSERT_TRUE(term.wait_until([&] { return term.text().find("TEVO A:") == std::string::npos; }));
  term.send("\x1b");
  ASSERT_TRUE(term.wait_for_text("MS-DOS")) << term.text();
  term.send("q");
  ASSERT_TRUE(term.wait_for_text("[Y/N]")) << term.text();
  term.send("y");
  ASSERT_TRUE(term.wait_for_text("editor-gone")) << term.text();
  const std::string before = sandbox.read_file("before.txt");
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(sandbox.read_file("during.txt"), before);
  EXPECT_EQ(sandbox.read_file("after.txt"), before);
}
#endif

}  // namespace
}  // namespace tevo::test
