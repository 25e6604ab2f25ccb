/*
 * Checks how a four-digit text, two digits of cells per line and two of lines per page, becomes
 * the size for new documents, first through the parser alone and then through the question put to
 * the user. The question tests queue all their keys before the call, because the call reads them
 * while it runs. Results are read from the return value, the two settings and the message row of
 * the screen.
 */
#include "shell/document_size.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp932.h"
#include "support/screen_dump.h"
#include "support/test_editor.h"
#include "ui/messages.h"

namespace tevo {
namespace {

TEST(DocumentSize, TextCCLLGivesCellsAndLinesOrNothing) {
  struct Case {
    std::string text;
    int result, cells, lines;
  } cases[] = {
      {"4020", 1, 40, 20},  {"3299", 1, 32, 99}, {"1005", 1, 10, 5},  {"6505", 1, 65, 5},
      {" 4020", 1, 40, 20}, {"0922", 0, 50, 30}, {"4004", 0, 50, 30}, {"6620", 0, 50, 30},
      {"0999", 0, 50, 30},  {"", 0, 50, 30},     {"abcd", 0, 50, 30}, {"99999999999999", 0, 50, 30},
  };
  for (const Case& c : cases) {
    test::TestEditor t;
    // 50 by 30 matches no valid row, so a refused text shows that neither value was stored: "0922"
    // keeps 50 and 30 although 22 lines alone would be in range.
    t.ed.settings.new_cells_per_line = 50;
    t.ed.settings.new_lines_per_page = 30;
    EXPECT_EQ(parse_document_size(t.ed, c.text), c.result) << c.text;
    EXPECT_EQ(t.ed.settings.new_cells_per_line, c.cells) << c.text;
    EXPECT_EQ(t.ed.settings.new_lines_per_page, c.lines) << c.text;
  }
}

// Types each text on the console, a few milliseconds apart.
void type(test::TestEditor& t, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) t.keyboard.console_text(text, 5);
}

TEST(DocumentSize, QuestionTakesAValidSize) {
  test::TestEditor t;
  type(t, {"4020", "\r"});
  EXPECT_EQ(ask_new_document_size(t.ed), 1);
  EXPECT_EQ(t.ed.settings.new_cells_per_line, 40);
  EXPECT_EQ(t.ed.settings.new_lines_per_page, 20);
  EXPECT_EQ(test::screen_row(t.screen, message_row(t.ed)), "桁行数を入れて下さい [4020]");
}

TEST(DocumentSize, QuestionRefusesASizeOutOfRangeAndAsksAgain) {
  test::TestEditor t;
  t.ed.shell.size_prompt_default = "4004";  // left by option N
  // The first return submits the default 4004, whose four lines are too few; "Y" answers the
  // refusal, and the second return submits 3299.
  type(t, {"\r", "Y", "\x1D\x1D\x1D", "3299", "\r"});
  EXPECT_EQ(ask_new_document_size(t.ed), 1);
  EXPECT_EQ(t.ed.settings.new_cells_per_line, 32);
  EXPECT_EQ(t.ed.settings.new_lines_per_page, 99);
}

TEST(DocumentSize, RefusalIsAQuestionOnTheMessageLine) {
  test::TestEditor t;
  // No "Y" is queued, so the call runs out of keys while the refusal is still on the screen.
  type(t, {"0922", "\r"});
  EXPECT_THROW(ask_new_document_size(t.ed), test::ScriptExhausted);  // waiting for its answer
  EXPECT_EQ(test::screen_row(t.screen, message_row(t.ed)), "[0922] は範囲を越えています。 [Y]");
}

TEST(DocumentSize, EscapeKeepsTheSize) {
  test::TestEditor t;
  t.ed.settings.beep_on_messages = 1;
  type(t, {"0922", "\r", "Y", "\x1B"});
  EXPECT_EQ(ask_new_document_size(t.ed), 0);
  EXPECT_EQ(t.ed.settings.new_cells_per_line, 32);
  EXPECT_EQ(t.ed.settings.new_lines_per_page, 22);
}

}  // namespace
}  // namespace tevo
