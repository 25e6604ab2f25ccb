// The insert-file command with a text file: the braille draft of its Japanese text goes in
// before the page as whole pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/handlers.h"
#include "editor/go_to_line.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

// Runs InsertFile on a document of two five-line pages, L1 to L10, with the file and the answering
// keys set up beforehand, and compares every line afterwards. One test expects the draft as a page
// of its own ahead of page 2; the other expects unreadable or empty text to change nothing.
constexpr int kLines = 5;

std::vector<std::string> body(int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back("L" + std::to_string(i));
  return out;
}
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

struct TwoPages : FileEditor {
  TwoPages() {
    ed.settings.lines_per_page = kLines;
    build_document(ed, numbered_lines(2 * kLines));
  }
};

#ifdef TEVO_HAVE_MECAB

TEST(InsertJapaneseText, TheDraftLandsBeforeThePageUnderItsPageNumberLine) {
  TwoPages t;
  t.dos.put_file("story.txt", "雨が降っています。\n東京へ行きます。\n");
  go_to_line(t.ed, 6);  // page 2
  type_keys(t, "story.txt\r\r\ry");
  InsertFile(t.ed);
  EXPECT_EQ(
      dump_document(t.ed),
      joined({body(1, 5), {" ", "A=\"* X1Q BZ?4", "T3@[3F B<Z?4", " ", " "}, body(6, 10), {" "}}));
  EXPECT_EQ(document_problems(t.ed), "");
  EXPECT_EQ(t.ed.doc.current_line_no, 6);
  EXPECT_TRUE(t.ed.doc.document_modified);
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
}

#endif  // TEVO_HAVE_MECAB

TEST(InsertJapaneseText, TextThatCannotBeReadLeavesTheDocumentAsItWas) {
  const struct {
    const char* file;
    std::string bytes;
  } cases[] = {
      {"bad.txt", "雨だ。\nあ\xFFい\n"},
      {"empty.txt", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TwoPages t;
    t.dos.put_file(c.file, c.bytes);
    // One key more than the successful insert takes: the x must be read on the failing path too,
    // or pending_steps() is not zero below.
    type_keys(t, std::string(c.file) + "\r\r\ryx");
    InsertFile(t.ed);
    EXPECT_EQ(dump_document(t.ed), joined({body(1, 10), {" "}}));
    EXPECT_EQ(document_problems(t.ed), "");
    EXPECT_FALSE(t.ed.doc.document_modified);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

}  // namespace
}  // namespace tevo::test
