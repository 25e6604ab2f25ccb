/*
 * Opens a book that has other versions of itself lying beside it and checks which one ends up in
 * the editor. The book, the temp file and the kept copy differ in their second line, so that line
 * tells which was loaded. Files are given ages relative to the book, then open_book answers the
 * offer with scripted keys and collects what the checks need. The last test goes on to save the
 * version taken, which settles what becomes of the leftover file.
 */
#include "files/unsaved_versions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "files/load_data_file.h"
#include "files/open_document.h"
#include "files/save_document.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

namespace fs = std::filesystem;

const std::string kBook = data_file(1, {" ", "BOOK"});
const std::string kTemp = data_file(1, {" ", "TEMP"});
const std::string kKept = data_file(1, {" ", "KEPT"});

// Puts a file there with its modification time this many seconds from the book's.
void put_aged(FaultDos& dos, const std::string& name, const std::string& bytes, int seconds) {
  // The file must exist before its time can be set, and the book must already be on the disk,
  // since its time is the base. A negative number makes the file older than the book.
  dos.put_file(name, bytes);
  const auto book_time = fs::last_write_time(dos.host("BOOK.TVO"));
  fs::last_write_time(dos.host(name), book_time + std::chrono::seconds(seconds));
}

struct Opened {
  int result;
  std::string line;  // the document's second line
  bool modified;
  std::vector<std::string> names;  // what is left beside the book
  std::string message;
};

Opened open_book(FileEditor& t, const std::string& keys) {
  type_keys(t, keys);
  std::string name = "BOOK.TVO";
  Opened o;
  // A question the script has no key for throws. Catching it here reports the message that was
  // waiting and lets the remaining cases run, with -9 as a result that no case expects.
  try {
    o.result = load_data_file(t.ed, name, kLoadNormal);
  } catch (...) {
    ADD_FAILURE() << "stopped at: " << message_text(t);
    o.result = -9;
  }
  // A document of a single line gives an empty string instead of a read past the end of the list.
  o.line = dump_document(t.ed).size() > 1 ? dump_document(t.ed)[1] : "";
  o.modified = t.ed.doc.document_modified;
  o.names = t.dos.names();
  o.message = message_text(t);
  EXPECT_EQ(t.keyboard.pending_steps(), 0u) << "keys left";
  EXPECT_EQ(t.ed.doc.document_name, "BOOK.TVO");
  return o;
}

// A version is offered when it is whole, newer than the book and different from it; of two, the
// newer is offered, here 9 seconds against 5. Partial temp files and ones equal to the book are
// deleted, but a partial kept copy stays on the disk. Declining or pressing ESC still opens the
// book and removes nothing.
TEST(UnsavedVersions, ANewerVersionBesideTheBookIsOfferedInItsPlace) {
  struct Case {
    const char* what;
    std::vector<std::tuple<std::string, std::string, int>> files;  // name, bytes, age
    std::string keys;
    std::string line;
    bool asked;
    std::vector<std::string> left;
  } cases[] = {
      {"a whole temp file, taken",
       {{"TEVO01.$T$", kTemp, 5}},
       "y",
       "TEMP",
       true,
       {"BOOK.TVO", "TEVO01.$T$"}},
      {"a whole temp file, declined",
       {{"TEVO01.$T$", kTemp, 5}},
       "n",
       "BOOK",
       true,
       {"BOOK.TVO", "TEVO01.$T$"}},
      {"a whole temp file, ESC",
       {{"TEVO01.$T$", kTemp, 5}},
       "\x1b",
       "BOOK",
       true,
       {"BOOK.TVO", "TEVO01.$T$"}},
      {"a kept copy, taken",
       {{"BOOK_KEPT.TVO", kKept, 5}},
       "y",
       "KEPT",
       true,
       {"BOOK.TVO", "BOOK_KEPT.TVO"}},
      {"the newer of two",
       {{"BOOK_KEPT.TVO", kKept, 5}, {"TEVO02.$T$", kTemp, 9}},
       "y",
       "TEMP",
       true,
       {"BOOK.TVO", "BOOK_KEPT.TVO", "TEVO02.$T$"}},
      {"an older temp file is not offered and stays",
       {{"TEVO01.$T$", kTemp, -60}},
       "",
       "BOOK",
       false,
       {"BOOK.TVO", "TEVO01.$T$"}},
      {"a partial temp file goes",
       {{"TEVO01.$T$", kTemp.substr(0, kTemp.size() - 3), 5}},
       "",
       "BOOK",
       false,
       {"BOOK.TVO"}},
      {"a temp file that holds the book as it is goes",
       {{"TEVO01.$T$", kBook, 5}},
       "",
       "BOOK",
       false,
       {"BOOK.TVO"}},
      {"a partial kept copy is not offered",
       {{"BOOK_KEPT.TVO", kKept.substr(0, 100), 5}},
       "",
       "BOOK",
       false,
       {"BOOK.TVO", "BOOK_KEPT.TVO"}},
      {"another book's kept copy is not this book's",
       {{"OTHER_KEPT.TVO", kKept, 5}},
       "",
       "BOOK",
       false,
       {"BOOK.TVO", "OTHER_KEPT.TVO"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FileEditor t;
    t.dos.put_file("BOOK.TVO", kBook);
    for (const auto& [name, bytes, age] : c.files) put_aged(t.dos, name, bytes, age);
    const Opened o = open_book(t, c.keys);
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.line, c.line);
    // A version taken from beside the book counts as modified from the start, because the book's
    // own file does not hold it yet.
    EXPECT_EQ(o.modified, c.line != "BOOK");
    EXPECT_EQ(o.names, c.left);
    // Whatever the answer, opening must not write to the book.
    EXPECT_EQ(t.dos.file("BOOK.TVO"), kBook);
    // The beeps tell whether the offer was made at all, which the keys alone would not show for
    // the cases without any.
    EXPECT_EQ(t.speaker.beeps() >= 3, c.asked);
  }
}

// The version taken is saved into the book, and then it goes: it is in the book now.
TEST(UnsavedVersions, SavingTheVersionTakenPutsItInTheBookAndRemovesIt) {
  FileEditor t;
  t.dos.put_file("BOOK.TVO", kBook);
  put_aged(t.dos, "TEVO01.$T$", kTemp, 5);
  // This time the name is typed at the prompt of open_document, and the y then takes the version
  // offered.
  type_keys(t, "BOOK.TVO\ry");
  ASSERT_EQ(open_document(t.ed), 1);
  EXPECT_TRUE(t.ed.doc.document_modified);
  ASSERT_EQ(save_document(t.ed), 1);
  // Only the save moves things: the temp file's text becomes the book, the former book becomes the
  // backup, and the temp file is gone from the list.
  EXPECT_EQ(t.dos.file("BOOK.TVO"), kTemp);
  EXPECT_EQ(t.dos.file("BOOK.BAK"), kBook);
  EXPECT_EQ(t.dos.names(), (std::vector<std::string>{"BOOK.BAK", "BOOK.TVO"}));
}

}  // namespace
}  // namespace tevo::test
