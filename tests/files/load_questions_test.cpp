/*
 * Checks load_data_file where it has to ask or report something: a missing file, one that cannot
 * be opened, one too long for the store, a read fault, and a range of pages read for insertion.
 * Each test builds a document, queues the answers and then loads, because the questions take their
 * keys during the call. The result, the message line and a dump of the lines show whether the old
 * document was kept or replaced. The insertion tests go through insert_pages, which parks the
 * document around the load.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "files/document_context.h"
#include "files/load_data_file.h"
#include "platform/cp932.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

// `name` is passed by reference because the loader writes the completed name back, as "newbook"
// becoming "newbook.tvo".
int load(FileEditor& t, std::string& name, int mode = kLoadNormal) {
  return load_data_file(t.ed, name, mode);
}

TEST(LoadDataFile, AMissingFileIsOfferedAsANewOneOfTheSizeAsked) {
  FileEditor t;
  build_document(t.ed, {"OLD", "BOOK"});
  t.ed.catalog.title = "OLD TITLE";
  // The cursor stands inside the old book.
  t.ed.doc.current_line = t.ed.doc.first_line->next;
  // A position away from row 1, column 1 is needed here, or the checks at the end would pass even
  // if the load left the cursor alone.
  t.ed.doc.current_line_no = 2;
  t.ed.doc.cursor_row = 2;
  t.ed.doc.cursor_column = 4;
  std::string name = "newbook";
  // After the y come two fields of two digits, 40 cells and 20 lines; the first passes on to the
  // second by itself, so a single RETURN ends both.
  type_keys(t, "y4020\r");
  ASSERT_EQ(load(t, name), 1);
  EXPECT_EQ(name, "newbook.tvo");
  EXPECT_EQ(t.ed.doc.document_name, "newbook.tvo");
  EXPECT_TRUE(t.ed.doc.document_is_new);
  EXPECT_EQ(dump_document(t.ed), std::vector<std::string>{" "});
  EXPECT_EQ(t.ed.settings.cells_per_line, 40);
  EXPECT_EQ(t.ed.settings.lines_per_page, 20);
  EXPECT_EQ(t.ed.catalog.title, "");  // a new book does not inherit the old one's catalog
  // Accepting the new book sets it up in memory only; no file is made on the drive yet.
  EXPECT_TRUE(t.dos.names().empty());
  EXPECT_EQ(document_problems(t.ed), "");
  EXPECT_EQ(t.ed.doc.top_line, t.ed.doc.first_line);
  EXPECT_EQ(t.ed.doc.cursor_row, 1);
  EXPECT_EQ(t.ed.doc.cursor_column, 1);
}

TEST(LoadDataFile, RefusingTheNewFileKeepsTheOldDocument) {
  // The first two refuse at the question itself, the third at the size, after the new file was
  // already accepted.
  for (const char* keys : {"n", "\x1b", "y\x1b"}) {
    FileEditor t;
    build_document(t.ed, {"OLD"});
    std::string name = "NEW.TVO";
    type_keys(t, keys);
    EXPECT_EQ(load(t, name), 0) << keys;
    EXPECT_EQ(dump_document(t.ed), (std::vector<std::string>{"OLD", " "}));
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(LoadDataFile, ANameThatIsNoRegularFileCannotBeOpened) {
  FileEditor t;
  build_document(t.ed, {"OLD"});
  // Putting a file below dir.tvo makes dir.tvo a directory.
  t.dos.put_file("dir.tvo/x", "");
  // A plain open of a pipe for reading waits for a writer, so a loader that did not look at the
  // kind of file first would hang here.
  ASSERT_EQ(::mkfifo(t.dos.host("pipe.tvo").c_str(), 0600), 0);
  for (std::string name : {"dir.tvo", "pipe.tvo", "pipe"}) {
    type_keys(t, "y");
    EXPECT_EQ(load(t, name), 0);
    // Compared with `name` as the load left it, since the loader may have added the extension.
    EXPECT_EQ(message_text(t), "\"" + name + "\" をオープンできません");
    EXPECT_EQ(dump_document(t.ed), (std::vector<std::string>{"OLD", " "}));
  }
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  EXPECT_EQ(t.dos.names(), (std::vector<std::string>{"dir.tvo", "pipe.tvo"}));
}

TEST(LoadDataFile, ANameTypedWithoutItsExtensionIsTheFileThatHasIt) {
  FileEditor t;
  build_document(t.ed, {"OLD"});
  t.dos.put_file("book.tvo", data_file(1, {"BOOK"}));
  std::string name = "book";
  EXPECT_EQ(load(t, name), 1);  // no question: the file is there
  EXPECT_EQ(dump_document(t.ed), (std::vector<std::string>{"BOOK", " "}));
  EXPECT_EQ(t.ed.doc.document_name, "book.tvo");
  EXPECT_FALSE(t.ed.doc.document_is_new);
}

TEST(LoadDataFile, AFileThatDoesNotFitIsLoadedReadOnlyAsFarAsItGoes) {
  FileEditor t(1);
  init_store(t.ed, 4);  // room for a few hundred lines only
  build_document(t.ed, {"OLD"});
  // Taken from the store and not written as a number, so that the file is 50 lines too long
  // whatever four blocks hold.
  const long capacity = t.ed.doc.line_capacity;
  std::vector<std::string> body;
  for (long i = 0; i < capacity + 50; ++i) body.push_back("L");
  t.dos.put_file("big.tvo", data_file(99, body));
  std::string name = "big.tvo";
  type_keys(t, "yy");  // the overflow report, then the not-read-to-the-end report
  EXPECT_EQ(load(t, name), 1);
  EXPECT_EQ(t.ed.settings.read_only, 1);
  EXPECT_TRUE(t.ed.doc.store_overflowed);
  EXPECT_EQ(message_text(t), "\"big.tvo\"を最後まで読み込めません");
  // The end line must be there even when the text was cut short.
  EXPECT_EQ(dump_document(t.ed).back(), " ");
  EXPECT_EQ(document_problems(t.ed), "");
}

TEST(LoadDataFile, AReadFaultThatIsAbortedLeavesAReadOnlyDocument) {
  FileEditor t;
  t.dos.put_file("f.tvo", data_file(1, {"A", "B"}));
  t.dos.fail(FaultDos::Call::read, EIO, "f.tvo", 1);
  std::string name = "f.tvo";
  // 2 aborts at the read fault, y answers the report that follows.
  type_keys(t, "2y");
  EXPECT_EQ(load(t, name), 1);
  EXPECT_EQ(t.ed.settings.read_only, 1);
  EXPECT_EQ(message_text(t), "\"f.tvo\"を最後まで読み込めません");
}

// Pages of 22 lines; line 1 of page p reads "P" and the page's number as a letter.
std::string pages_file(int pages, int lines = 22) {
  std::vector<std::string> body;
  for (int p = 1; p <= pages; ++p) {
    for (int r = 1; r <= lines; ++r) {
      // Page 3 starts with "PC", so the first line of a page tells which page of the file was
      // read. The letters last for 26 pages.
      body.push_back(r == 1 ? std::string("P") + static_cast<char>('A' + p - 1) : "X");
    }
  }
  return data_file(pages, body, 32, lines);
}

// Parks the document and reads pages first..last of a file as the insertion does.
struct Insertion {
  int result;
  std::vector<std::string> chain;
  int last_page;
};
Insertion insert_pages(FileEditor& t, std::string name, int first, int last) {
  // The order matters: the document is parked before its chain is cleared, and the range is set
  // before the load, which takes it from the document. The chain and the last page are read before
  // restore_document puts the old document back in their place.
  stash_document(t.ed);
  t.ed.doc.first_line = nullptr;
  t.ed.doc.line_count = 0;
  t.ed.doc.range_first_page = first;
  t.ed.doc.range_last_page = last;
  Insertion r;
  r.result = load_data_file(t.ed, name, kLoadInsert);
  r.chain = dump_document(t.ed);
  r.last_page = t.ed.doc.range_last_page;
  restore_document(t.ed);
  return r;
}

TEST(LoadDataFile, InsertionReadsTheRangeOfPagesThatTheFileHolds) {
  FileEditor t;
  build_document(t.ed, {"DOC"});
  t.dos.put_file("five.tvo", pages_file(5));
  const Insertion r = insert_pages(t, "five.tvo", 3, 999);
  EXPECT_EQ(r.result, 1);
  // The 999 asked for is cut to the five pages the file has.
  EXPECT_EQ(r.last_page, 5);
  // Pages 3 to 5 are 66 lines and the end line makes 67; page 5 starts after two pages, at index
  // 44.
  ASSERT_EQ(r.chain.size(), 3u * 22 + 1);
  EXPECT_EQ(r.chain[0], "PC");
  EXPECT_EQ(r.chain[44], "PE");
  EXPECT_EQ(r.chain.back(), " ");
  EXPECT_EQ(dump_document(t.ed), (std::vector<std::string>{"DOC", " "}));  // put back
  EXPECT_EQ(t.ed.doc.document_name, "");
}

TEST(LoadDataFile, InsertionRefusesWhatCannotBeInserted) {
  struct Case {
    const char* what;
    std::string file;
    int first, blocks;
    std::string keys, message;
  } cases[] = {
      {"start page past the end", pages_file(5), 6, 160, "y", "開始頁が大き過ぎます"},
      {"no room", pages_file(12), 1, 4, "y", "頁があふれます"},
      {"lines per page differ", pages_file(5, 20), 1, 160, "n", "行数が一致しません"},
      {"missing", "", 1, 160, "y", "は見つかりません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FileEditor t;
    // The store comes before the document, which is built in it.
    init_store(t.ed, c.blocks);
    build_document(t.ed, {"DOC"});
    if (!c.file.empty()) t.dos.put_file("in.tvo", c.file);
    type_keys(t, c.keys);
    const Insertion r = insert_pages(t, "in.tvo", c.first, 999);
    EXPECT_EQ(r.result, 0);
    EXPECT_NE(message_text(t).find(c.message), std::string::npos) << message_text(t);
    EXPECT_EQ(dump_document(t.ed), (std::vector<std::string>{"DOC", " "}));
  }
}

TEST(LoadDataFile, InsertionCutsPagesByTheFilesOwnLength) {
  FileEditor t;
  build_document(t.ed, {"DOC"});
  t.dos.put_file("twenty.tvo", pages_file(5, 20));
  // Accepts the difference between 20 and 22 lines a page, the question the refusal test answers
  // with n.
  type_keys(t, "y");
  const Insertion r = insert_pages(t, "twenty.tvo", 2, 3);
  EXPECT_EQ(r.result, 1);
  ASSERT_EQ(r.chain.size(), 2u * 20 + 1);
  EXPECT_EQ(r.chain[0], "PB");
  EXPECT_EQ(r.chain[20], "PC");
}

}  // namespace
}  // namespace tevo::test
