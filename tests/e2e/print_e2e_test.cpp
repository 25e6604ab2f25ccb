// Printing from the real editor in tmux: ESC P opens the print menu, a function key and
// letters change the settings, RETURN prints the document to the file named in PRINTER.SET.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/editor_sandbox.h"
#include "support/file_test_support.h"
#include "support/tmux_session.h"

namespace tevo::test {
namespace {

TEST(PrintEndToEnd, TheMenuChangesSettingsAndReturnPrintsToAFile) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  EditorSandbox sandbox;
  ASSERT_TRUE(sandbox.ready()) << "the editor binary is missing";
  std::filesystem::create_directories(sandbox.home());
  const std::string out = sandbox.work() + "/out.prn";
  std::ofstream(sandbox.home() + "/PRINTER.SET") << "file " << out << "\n";
  sandbox.write_file("book.tvo", data_file(1, {"#A", "BOOK"}));
  TmuxSession s(sandbox.command({"book.tvo"}), sandbox.env());
  ASSERT_TRUE(s.started());
  ASSERT_TRUE(s.wait_for_text("６点式")) << s.capture();

  s.send_keys({"Escape"});
  ASSERT_TRUE(s.wait_for_text("P)印刷")) << s.capture();
  s.send_keys({"p"});
  ASSERT_TRUE(s.wait_for_text("印刷設定をしてください")) << s.capture();
  ASSERT_TRUE(s.wait_for_text("PC-PR")) << s.capture();
  s.send_keys({"F3"});  // PC-PR → ESC/P
  ASSERT_TRUE(s.wait_for_text("ESC/P : 墨字")) << s.capture();
  // The edited document, NABCC, on the printer port; RETURN, the page range, yes.
  s.send_keys({"h", "a", "s"});
  ASSERT_TRUE(s.wait_for_text("NABCC : 点字")) << s.capture();
  s.send_keys({"Enter"});
  ASSERT_TRUE(s.wait_for_text("から")) << s.capture();
  s.send_keys({"Enter", "Enter", "y"});
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    return sandbox.read_file("out.prn") == "#A\r\nBOOK\r\n\x0C";
  })) << s.capture()
      << sandbox.read_file("out.prn");
  ASSERT_TRUE(s.wait_for_text("印刷設定をしてください")) << s.capture();
  s.send_keys({"Escape"});
  ASSERT_TRUE(s.wait_for_text("６点式")) << s.capture();
  EXPECT_EQ(sandbox.read_file("book.tvo"), data_file(1, {"#A", "BOOK"}));
}

}  // namespace
}  // namespace tevo::test
