// A book opened from the command line, edited, saved with f1 and at the end through ESC Q:
// the file on disk holds every cell typed, and the .BAK the version before the last save.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "support/editor_sandbox.h"
#include "support/file_test_support.h"
#include "support/tmux_session.h"

namespace tevo::test {
namespace {

constexpr const char* kBrailleB = "\u2803";  // dots 1 2

TEST(SaveEndToEnd, F1AndTheQuestionAtTheEndSaveWhatWasTyped) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  EditorSandbox sandbox;
  ASSERT_TRUE(sandbox.ready()) << "the editor binary is missing";
  sandbox.write_file("book.tvo", data_file(1, {"#A", "BOOK"}));
  TmuxSession s(sandbox.command({"book.tvo"}), sandbox.env());
  ASSERT_TRUE(s.started());
  ASSERT_TRUE(s.wait_for_text("６点式")) << s.capture();
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    return s.rows()[2].find(kBrailleB) != std::string::npos;
  })) << s.capture();

  s.send_keys({"f"});  // dot 1 alone: the cell A, inserted before BOOK
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    return s.rows()[2].find("\u2801") != std::string::npos;
  })) << s.capture();
  s.send_keys({"F1"});
  ASSERT_TRUE(s.wait_for_text("で保管しますか")) << s.capture();
  s.send_keys({"y"});
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    return sandbox.read_file("book.tvo") == data_file(1, {"#A", "ABOOK"});
  })) << s.capture();

  s.send_keys({"f"});
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    return s.rows()[2].find("\u2801 \u2801 \u2803") != std::string::npos;
  })) << s.capture();
  s.send_keys({"Escape"});
  ASSERT_TRUE(s.wait_for_text("Q)終了")) << s.capture();
  s.send_keys({"q"});
  ASSERT_TRUE(s.wait_for_text("編集テキストを保管しますか")) << s.capture();
  s.send_keys({"y"});
  ASSERT_TRUE(s.wait_for_text("終了しますか")) << s.capture();
  s.send_keys({"y"});
  ASSERT_TRUE(s.wait_ended()) << s.capture();
  EXPECT_EQ(s.exit_status(), 0);

  EXPECT_EQ(sandbox.read_file("book.tvo"), data_file(1, {"#A", "AABOOK"}));
  EXPECT_EQ(sandbox.read_file("book.bak"), data_file(1, {"#A", "ABOOK"}));
}

// The terminal window closed (SIGHUP) with unsaved work: the book's file stays as it was and the
// work is kept whole in a new file beside it.
TEST(SaveEndToEnd, AHangUpKeepsUnsavedWorkBesideTheBook) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  EditorSandbox sandbox;
  ASSERT_TRUE(sandbox.ready()) << "the editor binary is missing";
  const std::string book = data_file(1, {"#A", "BOOK"});
  sandbox.write_file("book.tvo", book);
  sandbox.write_file("run.sh", "echo $$ > editor.pid\nexec \"$@\" 2> editor.err\n");
  TmuxSession s({"/bin/sh", "-c", "cd \"$1\" && exec sh run.sh \"$2\" book.tvo", "sh",
                 sandbox.work(), EditorSandbox::editor_path()},
                sandbox.env());
  ASSERT_TRUE(s.started());
  ASSERT_TRUE(s.wait_for_text("６点式")) << s.capture();
  s.send_keys({"f"});
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    return s.rows()[2].find("\u2801") != std::string::npos;
  })) << s.capture();

  ASSERT_EQ(::kill(std::stoi(sandbox.read_file("editor.pid")), SIGHUP), 0);
  ASSERT_TRUE(s.wait_ended()) << s.capture();
  EXPECT_EQ(s.exit_status(), 128 + SIGHUP);
  EXPECT_EQ(sandbox.read_file("book.tvo"), book);
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(sandbox.work())) {
    const std::string name = entry.path().filename().string();
    if (name != "book.tvo" && name != EditorSandbox::kEmptyBook && name != "run.sh" &&
        name != "editor.pid" && name != "editor.err") {
      kept.push_back(name);
    }
  }
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(sandbox.read_file(kept[0]), data_file(1, {"#A", "ABOOK"}));
  EXPECT_NE(sandbox.read_file("editor.err").find(kept[0]), std::string::npos);
}

}  // namespace
}  // namespace tevo::test
