/*
 * Plays the braille export as a user would: keys are queued first, the file menu then runs on
 * them, and the file it leaves in the test folder is read back or looked for. The expected book is
 * taken from the open document itself. Two tests go below the menu, to check the error an export
 * returns and the message the user gets.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/handlers.h"
#include "files/book_export.h"
#include "interchange/book_files.h"
#include "platform/cp932.h"
#include "support/file_test_support.h"
#include "support/message_capture.h"
#include "ui/key_definitions.h"

namespace tevo::test {
namespace {

struct Exporter : FileEditor {
  Exporter() {
    build_document(ed, {"#A", "ABC DEF", "GHI", "", "JKL"});
    ed.doc.document_name = "book.tvo";
    PrepareKeyDefinitions(ed);
    InstallKeyDefinitions(ed);
  }
};

TEST(BrailleExport, TheFileMenuWritesEachFormatAndItReadsBackAsTheSameBook) {
  struct Case {
    const char* key;
    const char* file;
    BookFormat format;
  };
  const Case cases[] = {{"b", "book.BRF", BookFormat::brf},
                        {"p", "book.PEF", BookFormat::pef},
                        {"u", "book.TXT", BookFormat::unicode}};
  for (const Case& c : cases) {
    Exporter t;
    // The first b picks the braille entry of the menu and the next key the format. Enter takes the
    // offered name, made from book.tvo, and Esc ends the menu, which stays open after an export.
    type_keys(t, "b");
    type_keys(t, c.key);
    type_keys(t, "\r");
    type_keys(t, "\x1b");
    FileMenu(t.ed);
    const PlainBook expected = document_book(t.ed);
    ASSERT_FALSE(expected.pages.empty()) << c.file;
    const BookResult back = read_book_file(t.dos.host(c.file), c.format, {});
    ASSERT_TRUE(back.ok()) << c.file << ": " << back.error->text;
    EXPECT_EQ(back.book.pages, expected.pages) << c.file;
    // Two derived books would also match if both had lost the same text, so one line is held to
    // its literal value.
    EXPECT_EQ(expected.pages[0][1], "ABC DEF") << c.file;
  }
}

// A file of the export's name is replaced only when the user says so.
TEST(BrailleExport, AnExistingFileIsReplacedOnlyAfterYes) {
  const struct {
    const char* answer;  // to the question, typed after the name
    bool replaced;
  } cases[] = {{"y", true}, {"n", false}, {"\x1b", false}};
  for (const auto& c : cases) {
    Exporter t;
    t.dos.put_file("book.BRF", "theirs");
    type_keys(t, "b");
    type_keys(t, "b");
    type_keys(t, "\r");
    type_keys(t, c.answer);
    type_keys(t, "\x1b");
    FileMenu(t.ed);
    EXPECT_EQ(t.dos.file("book.BRF") != "theirs", c.replaced) << c.answer;
    // An empty queue shows that the question took the answer and the menu took the Esc.
    EXPECT_EQ(t.keyboard.pending_steps(), 0U) << c.answer;
  }
}

TEST(BrailleExport, AFailedWriteAnswersTheErrorAndLeavesNoFile) {
  Exporter t;
  const auto error = export_document(t.ed, BookFormat::brf, "NODIR/book.BRF");
  // The folder is missing, so the system's ENOENT must come back and the folder must not be
  // created.
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->fault, FormatFault::unwritable);
  EXPECT_EQ(error->os_error, ENOENT);
  EXPECT_FALSE(std::filesystem::exists(t.dos.host("NODIR")));
}

TEST(BrailleExport, AnotherKeyThanAFormatCancelsAndWritesNothing) {
  Exporter t;
  MessageCapture capture(t.ed);
  type_keys(t, "b");
  type_keys(t, "x");
  type_keys(t, "\x1b");
  FileMenu(t.ed);
  EXPECT_FALSE(std::filesystem::exists(t.dos.host("book.BRF")));
  EXPECT_NE(capture.plain.size(), 0u);
}

}  // namespace
}  // namespace tevo::test

namespace tevo::test {
namespace {

TEST(BrailleExport, AFailedWriteIsRefusedInThreeForms) {
  Exporter t;
  t.ed.doc.document_name = "NODIR/book.tvo";
  MessageCapture capture(t.ed);
  type_keys(t, "b");
  type_keys(t, "\r");
  // The script ends with Enter, so the next key asked for throws while the refusal is still on the
  // message line.
  try {
    export_book(t.ed);
  } catch (const ScriptExhausted&) {
  }
  ASSERT_FALSE(capture.spoken.empty());
  EXPECT_EQ(capture.spoken.back(), sj("ｶｷﾀﾞｼ ﾃﾞｷﾏｾ*ﾝ ﾐﾂｶﾘﾏｾ*ﾝ"));
  ASSERT_FALSE(capture.plain.empty());
  EXPECT_EQ(capture.plain.back(), sj("ｶｷﾀﾞｼ ﾃﾞｷﾏｾﾝ ﾐﾂｶﾘﾏｾﾝ"));
  EXPECT_EQ(message_text(t), "書出できません 見つかりません");
  EXPECT_FALSE(std::filesystem::exists(t.dos.host("NODIR")));
}

}  // namespace
}  // namespace tevo::test
