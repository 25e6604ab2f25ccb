/*
 * Runs the LineCountConversion command on a document of numbered lines, from the page length of 22
 * to a typed one, and checks the settings, the document flags and the messages. The keys must be
 * queued before run, which also accepts a script that ends at an open prompt, so that the screen
 * can be examined as the command left it.
 */
#include <gtest/gtest.h>

#include "commands/handlers.h"
#include "platform/cp932.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

struct Conversion : DocumentEditor {
  explicit Conversion(int lines = 100, int blocks = 160) : DocumentEditor(blocks) {
    build_document(ed, numbered_lines(lines));
  }
  // Runs the command; a prompt still waiting when the keys run out is left standing.
  void run() {
    try {
      LineCountConversion(ed);
    } catch (const ScriptExhausted&) {
    }
  }
};

TEST(LineCountConversion, ConvertsToTheNumberTypedAfterTheQuestion) {
  struct Case {
    std::string keys;
    int lines_per_page;
  } cases[] = {
      {"25\ry", 25}, {"7 \ry", 7}, {"25\rn\x1b", 22}, {"25\r\x1b", 22}, {"22\r", 22}, {"\x1b", 22},
  };
  // The space in "7 " blanks the second digit of the 22 on offer. Typing 22 itself ends the
  // command with no question, as nothing would change.
  for (const auto& c : cases) {
    Conversion t;
    type_keys(t, c.keys);
    t.run();
    EXPECT_EQ(t.keyboard.pending_steps(), 0u) << c.keys;
    EXPECT_EQ(t.ed.settings.lines_per_page, c.lines_per_page) << c.keys;
    EXPECT_EQ(t.ed.doc.lines_converted, c.lines_per_page != 22);
    EXPECT_EQ(t.ed.doc.document_modified, c.lines_per_page != 22);
  }
  Conversion t;
  type_keys(t, "25\ry");
  t.run();
  const auto lines = dump_document(t.ed);
  EXPECT_EQ(lines[25], " ");  // a new page-number line at line 26
  EXPECT_EQ(document_problems(t.ed), "");
}

TEST(LineCountConversion, RefusesANumberOutsideFiveToNinetyNineAndOffers22Again) {
  Conversion t;
  type_keys(t, "3 \r");
  t.run();
  EXPECT_EQ(t.speaker.beeps(), 3);
  EXPECT_EQ(message_text(t), "行数変換 新行数 [22] ESC:中止");
  EXPECT_EQ(t.ed.settings.lines_per_page, 22);
}

TEST(LineCountConversion, RefusesWhatCannotBeConverted) {
  Conversion full;
  full.ed.doc.store_overflowed = true;
  full.run();  // no key is read
  EXPECT_EQ(message_text(full), "編集不可のため変換できません。");

  Conversion small(200, 4);
  // Pages of five need many more page-number lines than pages of 22, and a store of four blocks
  // has no room for them. The refusal comes without a yes/no question, so RETURN is the last key.
  type_keys(small, "5 \r");
  small.run();
  EXPECT_EQ(message_text(small), "変換不可、行があふれます。");
  EXPECT_EQ(small.ed.settings.lines_per_page, 22);
  EXPECT_EQ(small.keyboard.pending_steps(), 0u);
}

}  // namespace
}  // namespace tevo::test
