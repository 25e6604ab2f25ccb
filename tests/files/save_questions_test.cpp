/*
 * Drives the questions that stand between a document and its file: the save command, the typed
 * name, the overwrite warning, and the offers to save before a replacement or at exit. Each case
 * scripts the keystrokes first, calls one function, then compares its result, the message row and
 * the files on the test disk. Where a case checks that no keys are pending, it proves the code
 * asked exactly as many questions as the script answers. The last test saves a page range through
 * the stash and restore of the document.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "files/document_context.h"
#include "files/input_save_name.h"
#include "files/save_document.h"
#include "files/save_questions.h"
#include "platform/cp932.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

const std::string kClear(70, '\x07');  // DEL at the field's start, all along

// Starts with a one-line document whose name has no file behind it yet. An empty name list after a
// command therefore means nothing was written.
struct Session : FileEditor {
  Session() {
    build_document(ed, {"NEW"});
    ed.doc.document_name = "book.tvo";
  }
  std::string saved(const std::string& name = "book.tvo") { return dos.file(name); }
};

const std::string kNewFile = data_file(1, {"NEW"});

TEST(SaveCommand, SavesUnderTheNameOrAnotherOneAndEvenWithoutChanges) {
  Session yes;
  type_keys(yes, "y");
  save_command(yes.ed);
  EXPECT_EQ(yes.saved(), kNewFile);

  Session other;
  // The n turns down the name offered, the deletes empty the field that still shows it, and the
  // new name is typed without an extension so that the save has to add one.
  type_keys(other, "n" + kClear + "sub/other\r");
  // A file in sub gives the save a folder to write into.
  other.dos.put_file("sub/keep", "");
  save_command(other.ed);
  EXPECT_EQ(other.ed.doc.document_name, "sub/other.tvo");
  EXPECT_EQ(other.saved("sub/other.tvo"), kNewFile);
  EXPECT_FALSE(other.dos.has("book.tvo"));

  Session esc;
  type_keys(esc, "\x1b");
  save_command(esc.ed);
  EXPECT_TRUE(esc.dos.names().empty());

  Session read_only;
  read_only.ed.settings.read_only = 1;
  type_keys(read_only, "y");
  save_command(read_only.ed);
  EXPECT_EQ(message_text(read_only), "読み込み専用モードです。保管できません。[Y]");
  EXPECT_TRUE(read_only.dos.names().empty());
}

TEST(SaveCommand, AConvertedDocumentSaysSoInTheQuestion) {
  Session t;
  t.ed.doc.lines_converted = true;
  // With no key scripted, the question throws as soon as it waits for an answer. That leaves its
  // text in the message row, where it can be compared.
  try {
    save_command(t.ed);
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(message_text(t), "行数変換あり \"book.tvo\"で保管しますか？ [Y/N]");
  EXPECT_EQ(t.speaker.beeps(), 6);
}

// A refused name takes two keys more: y answers the complaint and ESC then gives up the field, so
// the result is 0 and the document keeps its name. The extension follows the letters of the name:
// plain gets .tvo and CAPS gets .TVO. The last name accepted has no small letters of its own and
// gets .TVO although its folder is in small letters.
TEST(InputSaveName, RefusesNamesDosCannotHoldAndAddsTheExtension) {
  struct Case {
    int purpose;
    std::string typed, keys_after, name;
    int result;
  } cases[] = {
      {1, "plain", "", "plain.tvo", 1},
      {1, "CAPS", "", "CAPS.TVO", 1},
      {7, "kana", "", "kana.txt", 1},
      {1, "with.ext", "", "with.ext", 1},
      {1, "a+b", "y\x1b", "book.tvo", 0},
      {1, "a.b.c", "y\x1b", "book.tvo", 0},
      {1, "x;y", "y\x1b", "book.tvo", 0},
      {1, "dir/" + sj("点字"), "", "dir/" + sj("点字") + ".TVO", 1},
      {1, ".tvo", "y\x1b", "book.tvo", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Session t;
    type_keys(t, kClear + c.typed + "\r" + c.keys_after);
    EXPECT_EQ(input_save_name(t.ed, static_cast<FilePurpose>(c.purpose)), c.result);
    EXPECT_EQ(t.ed.doc.document_name, c.name);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

// The bytes 83 41 form one double-byte character and stay. A lead byte at the end is dropped, and
// a lead byte followed by 01 cuts the name there, so the z after it goes too. The first input is
// written as two literals because \x01b would be read as a single escape.
TEST(SanitizeFileName, MakesControlCharactersVisibleAndEndsABrokenCharacter) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"a\x01"
       "b\x7f",
       "a_b_"},
      {"ab\x83", "ab"},
      {"a\x83\x41z", "a\x83\x41z"},
      {"a\x83\x01z", "a"},
  };
  // Taken by value, since the function changes the string in place and the table is const in no
  // other way.
  for (auto c : cases) {
    sanitize_file_name(c.in);
    EXPECT_EQ(c.in, c.out);
  }
}

TEST(InputSaveName, ALongNameShowsShortenedButIsKeptWhole) {
  Session t;
  // The name is 96 characters: 1 + 70 + 1 + 20 + 4. Enter alone accepts it, so whatever the row
  // leaves out must not find its way into the document's name.
  const std::string long_name = "/" + std::string(70, 'd') + "/" + std::string(20, 'n') + ".tvo";
  t.ed.doc.document_name = long_name;
  type_keys(t, "\r");
  EXPECT_EQ(input_save_name(t.ed, FilePurpose::saving), 1);
  EXPECT_EQ(t.ed.doc.document_name, long_name);
  const std::string row = message_text(t);
  EXPECT_NE(row.find("..."), std::string::npos);
  EXPECT_NE(row.find(std::string(20, 'n') + ".tvo"), std::string::npos);
}

// Purpose 1 asks only when confirm_overwrite is set, while 3 and 7 ask about an existing file even
// with the setting at 0. Without a file there is no question and the result is 1.
TEST(CheckOverwrite, AsksBeforeAnExistingFileIsOverwritten) {
  struct Case {
    int purpose, confirm;
    bool exists;
    std::string keys;
    int result;
  } cases[] = {
      {1, 0, true, "", 1},  {3, 0, false, "", 1},    {3, 0, true, "n", 0},
      {7, 0, true, "y", 1}, {1, 1, true, "\x1b", 0}, {1, 1, false, "", 1},
  };
  for (const auto& c : cases) {
    Session t;
    t.ed.settings.confirm_overwrite = c.confirm;
    // The file is in capitals and the document's name in small letters, so the check has to find
    // it regardless of case.
    if (c.exists) t.dos.put_file("BOOK.TVO", "old");
    type_keys(t, c.keys);
    EXPECT_EQ(check_overwrite(t.ed, static_cast<FilePurpose>(c.purpose)), c.result);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
    if (!c.keys.empty()) {
      EXPECT_EQ(message_text(t).find("\"book.tvo\" がすでにあります。上書きしますか [Y/N]"), 0u);
    }
  }
}

// With a full disk the first y agrees to save and the second answers the failure message. The
// result is then escape and not yes, so a caller does not go on to replace a document that was not
// written.
TEST(AskSaveBeforeReplace, StaysWithTheDocumentUnlessItIsSafe) {
  struct Case {
    bool modified, save_fails;
    std::string keys;
    Answer result;
  } cases[] = {
      {false, false, "", Answer::yes},    {true, false, "y", Answer::yes},
      {true, false, "n", Answer::no},     {true, false, "\x1b", Answer::escape},
      {true, true, "yy", Answer::escape},
  };
  for (const auto& c : cases) {
    Session t;
    t.ed.doc.document_modified = c.modified;
    if (c.save_fails) t.dos.fail(FaultDos::Call::write, ENOSPC);
    type_keys(t, c.keys);
    EXPECT_EQ(ask_save_before_replace(t.ed), c.result) << c.keys;
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
    // An unmodified document also answers yes, but without a save, so no file may appear for it.
    EXPECT_EQ(t.dos.has("book.tvo"), c.result == Answer::yes && c.modified);
  }
}

// Here ESC gives 1 just as n does, unlike the question before a replacement. Only the save that
// was agreed to and then failed gives 0, and the document must still count as modified after it.
TEST(AskSaveAtExit, LeavesOnlyWhenNothingIsLostByChoice) {
  struct Case {
    bool modified, converted, save_fails;
    std::string keys;
    int result;
  } cases[] = {
      {false, false, false, "", 1},    {true, false, false, "y", 1}, {true, false, false, "n", 1},
      {true, false, false, "\x1b", 1}, {true, true, true, "yy", 0},
  };
  for (const auto& c : cases) {
    Session t;
    t.ed.doc.document_modified = c.modified;
    t.ed.doc.lines_converted = c.converted;
    if (c.save_fails) t.dos.fail(FaultDos::Call::rename, EACCES);
    type_keys(t, c.keys);
    EXPECT_EQ(ask_save_at_exit(t.ed), c.result) << c.keys;
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
    if (c.save_fails) {
      EXPECT_TRUE(t.ed.doc.document_modified);
    }
  }
  Session t;
  t.ed.doc.document_modified = true;
  t.ed.doc.lines_converted = true;
  try {
    ask_save_at_exit(t.ed);
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(message_text(t), "行数変換あり 編集テキストを保管しますか [Y/N]");
}

// A document of four pages whose first lines read "PA" .. "PD".
void four_pages(Editor& ed) {
  // 88 lines are four pages of 22, so the marked lines have the indexes 0, 22, 44 and 66.
  std::vector<std::string> lines(88, "X");
  for (int p = 0; p < 4; ++p)
    lines[static_cast<size_t>(p) * 22] = std::string("P") + static_cast<char>('A' + p);
  build_document(ed, lines);
}

TEST(WriteOut, WritesThePageRangeAndOverTheOwnFileLeavesTheDocumentUnsaved) {
  for (const std::string target : {"part.tvo", "OWN.TVO"}) {
    FileEditor t;
    four_pages(t.ed);
    t.ed.doc.document_name = "own.tvo";
    t.dos.put_file("own.tvo", "whole book");
    // The stash has to come before the name, range and modified flag are changed for the partial
    // save; the restore afterwards brings back the name and the whole document.
    stash_document(t.ed);
    t.ed.doc.range_first_page = 2;
    t.ed.doc.range_last_page = 3;
    t.ed.doc.document_name = target;
    t.ed.doc.document_modified = true;
    ASSERT_EQ(save_document(t.ed), 1);
    restore_document(t.ed);
    // Pages 2 and 3 make 44 lines, with the first line of page 3 at index 22. A line of one cell
    // is written with a blank after it, hence "X " and not "X".
    std::vector<std::string> body(44, "X ");
    body[0] = "PB";
    body[22] = "PC";
    // Saving as OWN.TVO replaces the file that is there, and that file keeps its small letters.
    const std::string written = target == "OWN.TVO" ? "own.tvo" : target;
    EXPECT_EQ(t.dos.file(written), data_file(2, body));
    EXPECT_EQ(t.ed.doc.document_name, "own.tvo");
    // Once the document's own file holds just two of its four pages, the full text exists only in
    // memory, so the document must be marked modified. A part written to another file leaves that
    // flag clear.
    EXPECT_EQ(t.ed.doc.document_modified, target == "OWN.TVO");
    EXPECT_EQ(t.ed.doc.line_count, 89);
    EXPECT_EQ(t.ed.files.contexts[0].state, -1);
  }
}

}  // namespace
}  // namespace tevo::test
