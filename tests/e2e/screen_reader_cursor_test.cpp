// A screen reader that follows the terminal cursor reads the cell being edited: the real editor
// on a pseudo-terminal, the terminal's cursor compared with the place of the edited cell.
#include <gtest/gtest.h>

#include <string>

#include "support/editor_sandbox.h"
#include "support/vterm_terminal.h"

#if TEVO_HAVE_VTERM

namespace tevo::test {
namespace {

// A book whose first line is the cells A B C K L M (read ｱ ｲ ｳ ﾅ ﾆ ﾇ).
std::string book_abc() {
  return std::string(504, ' ') + "00013222\r\nABCKLM\r\n\x1A";
}

struct CursorEditor {
  VtermTerminal term{25, 80};
  EditorSandbox sandbox;
};

TEST(ScreenReaderCursor, TheTerminalCursorIsOnTheEditedCellInEachView) {
  struct Case {
    const char* view;  // the keys that choose the view ("" for braille)
    const char* third_cell;
  } cases[] = {
      {"", "⠉"},
      {"\x0cW2", "う"},  // ^L W 2: kana, as ink print
      {"\x0cK", "ｳ"},    // ^L K: katakana
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    CursorEditor e;
    ASSERT_TRUE(e.sandbox.ready()) << "no editor binary";
    e.sandbox.write_file("abc.tvo", book_abc());
    ASSERT_TRUE(e.term.start(e.sandbox.command({"abc.tvo"}), e.sandbox.env()));
    ASSERT_TRUE(e.term.wait_for_text("abc")) << e.term.text();
    e.term.pump(300);
    if (*c.view != '\0') {
      e.term.send(c.view);
      e.term.pump(300);
    }
    e.term.send("\x1b[A\x1b[C\x1b[C");  // up to the first line, right, right: its third cell
    const std::string third = c.third_cell;
    const bool on_it = e.term.wait_until(
        [&] { return e.term.cell(e.term.cursor_row(), e.term.cursor_column()).text == third; },
        3000);
    EXPECT_TRUE(on_it) << "cursor at " << e.term.cursor_row() << "," << e.term.cursor_column()
                       << " on \"" << e.term.cell(e.term.cursor_row(), e.term.cursor_column()).text
                       << "\"\n"
                       << e.term.text();
    e.term.kill();
  }
}

TEST(ScreenReaderCursor, TheTerminalCursorFollowsWhatIsTypedInTheFilePrompt) {
  CursorEditor e;
  ASSERT_TRUE(e.sandbox.ready()) << "no editor binary";
  ASSERT_TRUE(e.term.start(e.sandbox.bare_command(), e.sandbox.env()));
  ASSERT_TRUE(e.term.wait_for_text("ファイル名：")) << e.term.text();
  e.term.pump(300);
  e.term.send("newbook");
  ASSERT_TRUE(e.term.wait_for_text("newbook")) << e.term.text();
  e.term.pump(200);
  const int row = e.term.cursor_row();
  const std::string line = e.term.row(row);
  const size_t at = line.find("newbook");
  ASSERT_NE(at, std::string::npos) << "cursor row " << row << ": " << line << "\n" << e.term.text();
  // The cursor is where the next character goes: just after the typed name.
  std::string before;
  for (int col = 0; col < e.term.cursor_column(); ++col) before += e.term.cell(row, col).text;
  EXPECT_EQ(before.substr(before.size() >= 7 ? before.size() - 7 : 0), "newbook")
      << "cursor column " << e.term.cursor_column() << ": " << line;
  e.term.kill();
}

}  // namespace
}  // namespace tevo::test

#else
TEVO_SKIPPED_WITHOUT_VTERM(ScreenReaderCursor)
#endif
