#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/handlers.h"
#include "editor/go_to_line.h"
#include "files/load_data_file.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

constexpr int kLines = 5;  // lines per page of the documents here

// A document of `pages` whole pages of five lines, L1 .. L(5 * pages), the end line after them.
void five_line_pages(FileEditor& t, int pages) {
  t.ed.settings.lines_per_page = kLines;
  build_document(t.ed, numbered_lines(pages * kLines));
}

std::vector<std::string> lines_of(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<std::string> range(const char* prefix, int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

TEST(InsertFile, PagesOfAnotherBookLandBeforeThePageAsWholePages) {
  FileEditor t;
  five_line_pages(t, 2);
  t.ed.doc.document_name = "A:/book.TVO";
  // Three pages: A1..A5, B1..B5 and a short last page C1..C3.
  t.dos.put_file(
      "other.tvo",
      data_file(3, lines_of({range("A", 1, 5), range("B", 1, 5), range("C", 1, 3)}), 32, kLines));
  go_to_line(t.ed, 6);  // page 2
  // the name, first page 2, last page 3, yes
  type_keys(t, "other\r2\r3\x07\x07\ry");
  InsertFile(t.ed);
  EXPECT_EQ(dump_document(t.ed), lines_of({range("L", 1, 5),
                                           range("B", 1, 5),
                                           range("C", 1, 3),
                                           {" ", " "},
                                           range("L", 6, 10),
                                           {" "}}));
  EXPECT_EQ(document_problems(t.ed), "");
  EXPECT_EQ(t.ed.doc.line_count, 21);
  EXPECT_EQ(t.ed.doc.current_line_no, 6);  // the start of page 2, now the first inserted page
  EXPECT_TRUE(t.ed.doc.document_modified);
  EXPECT_EQ(t.ed.doc.document_name, "A:/book.TVO");
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
}

TEST(InsertFile, AbandonedOrRefusedLeavesTheDocumentAsItWas) {
  struct Case {
    std::string keys;
  } cases[] = {
      {"\x1b"},             // ESC at the name
      {"other\r\x1b"},      // ESC at the first page
      {"other\r\r\r\x1b"},  // ESC at the question
      {"other\r0\r\x1b"},   // page 0 is refused, then ESC
      {"other\r4\r\ryx"},   // beyond the file: the start page message, a key
      {"nothing\r\r\ryx"},  // not there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    FileEditor t;
    five_line_pages(t, 2);
    t.dos.put_file("other.tvo", data_file(3, numbered_lines(15), 32, kLines));
    type_keys(t, c.keys);
    InsertFile(t.ed);
    EXPECT_EQ(dump_document(t.ed), lines_of({range("L", 1, 10), {" "}}));
    EXPECT_EQ(document_problems(t.ed), "");
    EXPECT_FALSE(t.ed.doc.document_modified);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(InsertFile, WithTheLinkAndBeepsOnTheDialogsEndTheSame) {
  FileEditor t;
  five_line_pages(t, 2);
  t.ed.settings.notetaker_link = 1;
  t.ed.settings.beep_on_messages = 1;
  t.dos.put_file("other.tvo", data_file(1, range("A", 1, 5), 32, kLines));
  type_keys(t, "other\r\r\ry");
  InsertFile(t.ed);
  EXPECT_EQ(dump_document(t.ed), lines_of({range("A", 1, 5), range("L", 1, 10), {" "}}));
  type_keys(t, "part\r\r1\x07\x07\ry");  // pages 1 to 1
  WriteOut(t.ed);
  FileEditor back;
  back.dos.put_file("part.tvo", t.dos.file("part.tvo"));
  std::string name = "A:/part.tvo";
  ASSERT_EQ(load_data_file(back.ed, name, kLoadNormal), 1);
  EXPECT_EQ(dump_document(back.ed), lines_of({range("A", 1, 5), {" ", " "}}));
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
}

TEST(InsertFile, ALongNameEndsBeforeThePageFields) {
  FileEditor t;
  five_line_pages(t, 2);
  const std::string dir(40, 'd');
  t.dos.put_file(dir + "/other.tvo", data_file(1, range("A", 1, 5), 32, kLines));
  type_keys(t, dir + "/other\r");
  EXPECT_THROW(InsertFile(t.ed), ScriptExhausted);  // at the first page
  EXPECT_NE(message_text(t).find("差込ファイル名：...dddddddddddddd/other.tvo [1  ]から[999]頁"),
            std::string::npos)
      << message_text(t);
}

TEST(InsertFile, ALongNameTakenBackToTheNameFieldStillNamesTheFile) {
  FileEditor t;
  five_line_pages(t, 2);
  const std::string dir(55, 'd');  // typed, it fits the field; resolved, it does not
  t.dos.put_file(dir + "/other.tvo", data_file(1, range("A", 1, 5), 32, kLines));
  // the name, Up from the first page back to the name, RETURN on it as it stands, then on
  type_keys(t, dir + "/other\r\x1e\r\r\ry");
  InsertFile(t.ed);
  EXPECT_EQ(dump_document(t.ed), lines_of({range("A", 1, 5), range("L", 1, 10), {" "}}));
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
}

TEST(WriteOut, APageRangeLoadsBackToTheSameLines) {
  FileEditor t;
  five_line_pages(t, 3);
  t.ed.doc.document_name = "A:/book.TVO";
  t.ed.settings.read_only = 1;  // a write-out is no save of the document
  type_keys(t, "part\r\r2\x07\x07\ry");
  WriteOut(t.ed);
  EXPECT_EQ(t.dos.names(), std::vector<std::string>{"part.tvo"});
  EXPECT_EQ(t.ed.doc.document_name, "A:/book.TVO");
  EXPECT_FALSE(t.ed.doc.document_modified);
  EXPECT_EQ(t.ed.settings.read_only, 1);
  EXPECT_EQ(dump_document(t.ed), lines_of({range("L", 1, 15), {" "}}));

  FileEditor back;
  back.dos.put_file("part.tvo", t.dos.file("part.tvo"));
  std::string name = "A:/part.tvo";
  ASSERT_EQ(load_data_file(back.ed, name, kLoadNormal), 1);
  EXPECT_EQ(back.ed.settings.lines_per_page, kLines);
  EXPECT_EQ(dump_document(back.ed), lines_of({range("L", 1, 10), {" ", " "}}));
}

TEST(WriteOut, AStartPageBeyondTheDocumentIsRefused) {
  FileEditor t;
  five_line_pages(t, 10);
  type_keys(t, "part\r12\r\r");                   // the name, first page 12, last page
  EXPECT_THROW(WriteOut(t.ed), ScriptExhausted);  // waiting for a key after the message
  EXPECT_NE(message_text(t).find("\"part.tvo\" 開始頁が大き過ぎます"), std::string::npos)
      << message_text(t);

  FileEditor again;
  five_line_pages(again, 10);
  // after the message the start page is edited again: page 9 to the end goes out
  type_keys(again, "part\r12\r\rx9 \r\ry");
  WriteOut(again.ed);
  FileEditor back;
  back.dos.put_file("part.tvo", again.dos.file("part.tvo"));
  std::string name = "A:/part.tvo";
  ASSERT_EQ(load_data_file(back.ed, name, kLoadNormal), 1);
  EXPECT_EQ(dump_document(back.ed), lines_of({range("L", 41, 50), {" ", " "}}));
}

}  // namespace
}  // namespace tevo::test
