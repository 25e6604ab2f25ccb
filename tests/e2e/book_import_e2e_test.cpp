// A braille file of another format named on the command line: the real editor reads it as a
// new book, shows it and saves it as a data file.
#include <gtest/gtest.h>

#include <string>

#include "support/editor_sandbox.h"
#include "support/vterm_terminal.h"

#if TEVO_HAVE_VTERM

namespace tevo::test {
namespace {

TEST(BookImportE2e, ABrfOnTheCommandLineIsEditedAndSavedAsADataFile) {
  VtermTerminal term{25, 80};
  EditorSandbox sandbox;
  ASSERT_TRUE(sandbox.ready()) << "no editor binary";
  sandbox.write_file("book.brf", "abckl\r\n\f#b\r\nxyz\r\n");
  ASSERT_TRUE(term.start(sandbox.command({"book.brf"}), sandbox.env()));
  ASSERT_TRUE(term.wait_for_text("book.tvo")) << term.text();
  EXPECT_TRUE(term.wait_for_text("⠁ ⠃ ⠉ ⠅ ⠇")) << term.text();
  term.send("\x1bOP");  // f1: save
  ASSERT_TRUE(term.wait_for_text("保管しますか")) << term.text();
  term.send("y");
  const bool saved = term.wait_until(
      [&] { return sandbox.read_file("book.tvo").find("ABCKL\r\n") != std::string::npos; }, 5000);
  EXPECT_TRUE(saved) << term.text();
  const std::string tvo = sandbox.read_file("book.tvo");
  EXPECT_NE(tvo.find("ABCKL\r\n"), std::string::npos);
  EXPECT_NE(tvo.find("#B\r\nXYZ\r\n"), std::string::npos);
  term.kill();
}

}  // namespace
}  // namespace tevo::test

#endif
