// Closing the terminal with unsaved work: the window closed (the pseudo-terminal's master side
// gone) or the tmux session killed. The book stays as it was, the work is kept whole beside it
// under the book's name, the note goes to the log in the program's directory, and nothing else
// of the editor's is left in the book's directory.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "support/editor_sandbox.h"
#include "support/file_test_support.h"
#include "support/kitty_keys.h"
#include "support/tmpfs_mount.h"
#include "support/tmux_session.h"
#include "support/vterm_terminal.h"

namespace tevo::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string read_host(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Waits for a file the editor writes last on its way out.
bool sleep_until_file(const std::string& path, int timeout_ms = 10000) {
  for (int waited = 0; waited < timeout_ms; waited += 20) {
    if (fs::exists(path)) return true;
    sleep_ms(20);
  }
  return false;
}

const std::string kBook = data_file(1, {"#A", "BOOK"});
const std::string kEdited = data_file(1, {"#A", "ABOOK"});

// What a closed terminal must leave: the book, the kept copy, and the note in the log.
void expect_work_kept(const EditorSandbox& sandbox, const std::vector<std::string>& others = {}) {
  std::vector<std::string> expected = {EditorSandbox::kEmptyBook, "book.tvo", "book_kept.tvo"};
  expected.insert(expected.end(), others.begin(), others.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names_in(sandbox.work()), expected);
  EXPECT_EQ(sandbox.read_file("book.tvo"), kBook);
  EXPECT_EQ(sandbox.read_file("book_kept.tvo"), kEdited);
  const std::string log = read_host(sandbox.home() + "/TEVO.LOG");
  EXPECT_NE(log.find("is kept in " + sandbox.work() + "/book_kept.tvo"), std::string::npos) << log;
  EXPECT_NE(log.find("残しました"), std::string::npos) << log;
}

#if TEVO_HAVE_VTERM
TEST(HangUpEndToEnd, ClosingThePseudoTerminalKeepsTheWork) {
  struct Case {
    const char* how;
    bool through_shell;  // a shell between: it gets the hang-up too and passes it on
  } cases[] = {{"the editor on the terminal itself", false}, {"a shell in between", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    EditorSandbox sandbox;
    ASSERT_TRUE(sandbox.ready()) << "no editor binary";
    sandbox.write_file("book.tvo", kBook);
    VtermTerminal term{25, 80};
    answer_as_kitty_terminal(term);
    std::vector<std::string> argv = sandbox.command({"book.tvo"});
    if (c.through_shell) {
      argv = {"/bin/sh", "-c",           "cd \"$1\" && \"$2\" book.tvo; echo after",
              "sh",      sandbox.work(), EditorSandbox::editor_path()};
    }
    ASSERT_TRUE(term.start(argv, sandbox.env()));
    ASSERT_TRUE(term.wait_for_text("６点式")) << term.text();
    const std::string before = term.row(0);
    term.send(kitty_chord("f"));  // dot 1: the cell A before BOOK
    ASSERT_TRUE(term.wait_until([&] { return term.row(0) != before; }, 3000)) << term.text();

    term.close_terminal();
    int status = 0;
    ASSERT_TRUE(term.wait_exit(10000, &status));
    if (!c.through_shell) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGHUP) << status;
    } else {
      // The shell may end first; the editor finishes on its own.
      ASSERT_TRUE(sleep_until_file(sandbox.home() + "/TEVO.LOG"));
    }
    expect_work_kept(sandbox);
    if (c.through_shell) continue;

    // Opened again, the book offers the kept copy; taken and saved, the edits are in the book.
    VtermTerminal again{25, 80};
    ASSERT_TRUE(again.start(sandbox.command({"book.tvo"}), sandbox.env()));
    ASSERT_TRUE(again.wait_for_text("保管されていない新しい版")) << again.text();
    again.send("y");
    ASSERT_TRUE(again.wait_for_text("６点式")) << again.text();
    ASSERT_TRUE(again.wait_until([&] {
      return again.row(2).find("2: ⠁ ⠃ ⠕") != std::string::npos;
    })) << again.text();
    again.send("\x1bOP");  // f1: save
    ASSERT_TRUE(again.wait_for_text("で保管しますか")) << again.text();
    again.send("y");
    ASSERT_TRUE(again.wait_until([&] { return sandbox.read_file("book.tvo") == kEdited; }))
        << again.text();
    EXPECT_FALSE(fs::exists(sandbox.work() + "/book_kept.tvo"));
  }
}

// Told to end while the book's disk is full, and then also with the program's directory on a
// read-only disk: the work goes to the next place that takes it, and the words on the way out
// say where.
TEST(HangUpEndToEnd, OnAFullDiskTheWorkGoesElsewhereAndTheEditorSaysWhere) {
  for (const bool program_read_only : {false, true}) {
    SCOPED_TRACE(program_read_only ? "program's directory read-only" : "program's directory");
    EditorSandbox sandbox;
    ASSERT_TRUE(sandbox.ready()) << "no editor binary";
    TmpfsMount disk(sandbox.work(), false);
    ASSERT_TRUE(disk.mounted) << "mounting a tmpfs needs root: " << std::strerror(errno);
    sandbox.write_file(EditorSandbox::kEmptyBook, EditorSandbox::empty_book());
    sandbox.write_file("book.tvo", kBook);
    VtermTerminal term{25, 80};
    answer_as_kitty_terminal(term);
    ASSERT_TRUE(term.start(sandbox.command({"book.tvo"}), sandbox.env()));
    ASSERT_TRUE(term.wait_for_text("６点式")) << term.text();
    const std::string before = term.row(0);
    term.send(kitty_chord("f"));
    ASSERT_TRUE(term.wait_until([&] { return term.row(0) != before; }, 3000)) << term.text();
    disk.fill();
    std::unique_ptr<TmpfsMount> program;
    if (program_read_only) {
      program = std::make_unique<TmpfsMount>(sandbox.home(), true);
      ASSERT_TRUE(program->mounted) << std::strerror(errno);
    }

    ::kill(term.pid(), SIGTERM);
    int status = 0;
    ASSERT_TRUE(term.wait_exit(10000, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << status;
    EXPECT_EQ(sandbox.read_file("book.tvo"), kBook);
    EXPECT_FALSE(fs::exists(sandbox.work() + "/book_kept.tvo"));
    // HOME is the sandbox's root.
    const std::string kept =
        program_read_only ? fs::path(sandbox.home()).parent_path().string() + "/book_kept.tvo"
                          : sandbox.home() + "/book_kept.tvo";
    EXPECT_EQ(read_host(kept), kEdited);
    const std::string& said = term.output();
    EXPECT_NE(said.find("is kept in " + kept), std::string::npos) << said.substr(said.size() - 300);
    EXPECT_NE(said.find("No space left on device"), std::string::npos);
  }
}
#endif

TEST(HangUpEndToEnd, KillingTheTmuxSessionKeepsTheWork) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  EditorSandbox sandbox;
  ASSERT_TRUE(sandbox.ready()) << "the editor binary is missing";
  sandbox.write_file("book.tvo", kBook);
  auto s = std::make_unique<TmuxSession>(sandbox.command({"book.tvo"}), sandbox.env());
  ASSERT_TRUE(s->started());
  ASSERT_TRUE(s->wait_for_text("６点式")) << s->capture();
  s->send_keys({"f"});
  ASSERT_TRUE(s->wait_until([&](const std::string&) {
    return s->rows()[2].find("\u2801") != std::string::npos;
  })) << s->capture();
  s->tmux({"kill-session"});
  ASSERT_TRUE(sleep_until_file(sandbox.home() + "/TEVO.LOG"));
  expect_work_kept(sandbox);
}

}  // namespace
}  // namespace tevo::test
