// Search and replace in the real editor: the search prompt takes a chord into its braille
// field and the search keys move the cursor; a replace-all run over a long book changes
// exactly the occurrences, counted in the saved file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/editor_sandbox.h"
#include "support/file_test_support.h"
#include "support/tmux_session.h"

namespace tevo::test {
namespace {

constexpr const char* kBrailleA = "\u2801";  // dot 1

size_t count_of(const std::string& text, const std::string& wanted) {
  size_t n = 0;
  for (size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1)) {
    ++n;
  }
  return n;
}

// The row that holds `text`, or -1.
int row_with(const std::vector<std::string>& rows, const std::string& text) {
  for (size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].find(text) != std::string::npos) return static_cast<int>(r);
  }
  return -1;
}

TEST(SearchEndToEnd, TheSearchPromptTakesAChordAndTheSearchKeyMovesToTheNextOccurrence) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  EditorSandbox sandbox;
  ASSERT_TRUE(sandbox.ready()) << "the editor binary is missing";
  sandbox.write_file("book.tvo", data_file(1, {"#A", "BB AB AB"}));
  TmuxSession s(sandbox.command({"book.tvo"}), sandbox.env());
  ASSERT_TRUE(s.started());
  ASSERT_TRUE(s.wait_for_text("６点式")) << s.capture();
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    return s.rows()[2].find("\u2803") != std::string::npos;
  })) << s.capture();
  const auto start = s.cursor();
  const std::string text_row = s.rows()[2];

  s.send_keys({"F6"});
  ASSERT_TRUE(s.wait_for_text("検索文字列：")) << s.capture();
  s.send_keys({"f"});  // dot 1: the cell A, into the field
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    const auto rows = s.rows();
    const int r = row_with(rows, "検索文字列：");
    return r >= 0 && rows[static_cast<size_t>(r)].find(kBrailleA) != std::string::npos;
  })) << s.capture();
  EXPECT_EQ(s.rows()[2], text_row) << "the text is unchanged";

  s.send_keys({"Enter"});
  ASSERT_TRUE(s.wait_until([&](const std::string&) { return s.cursor() == start; })) << s.capture();
  s.send_keys({"C-Down"});
  // The first A is the fourth cell: three cells on, two screen columns each.
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    return s.cursor() == std::pair{start.first + 6, start.second};
  })) << s.capture();
  s.send_keys({"C-Down"});
  ASSERT_TRUE(s.wait_until([&](const std::string&) {
    return s.cursor() == std::pair{start.first + 12, start.second};
  })) << s.capture();
  s.send_keys({"C-Down"});
  EXPECT_TRUE(s.wait_for_text("文字列が見つかりません")) << s.capture();
  EXPECT_EQ(s.cursor(), (std::pair{start.first + 12, start.second}));
}

TEST(SearchEndToEnd, ReplaceAllOnALongBookChangesExactlyTheOccurrences) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  EditorSandbox sandbox;
  ASSERT_TRUE(sandbox.ready()) << "the editor binary is missing";
  // 500 pages of 22 lines: the page-number line, then paragraphs that hold AB now and then.
  constexpr int kPages = 500;
  std::vector<std::string> body;
  size_t occurrences = 0;
  for (int p = 0; p < kPages; ++p) {
    body.push_back(" ");
    for (int line = 1; line < 22; ++line) {
      const int n = (p * 21 + line) % 4;  // 0 to 3 occurrences on a line
      std::string text = "  KL";
      for (int i = 0; i < n; ++i) text += " AB";
      if (n == 2) text += "A BAB";  // ABA, B and AB: one more, and two near misses
      occurrences += static_cast<size_t>(n) + (n == 2 ? 1 : 0);
      body.push_back(text);
    }
  }
  const std::string original = data_file(kPages, body);
  sandbox.write_file("book.tvo", original);
  ASSERT_EQ(count_of(original, "AB"), occurrences);

  TmuxSession s(sandbox.command({"book.tvo"}), sandbox.env());
  ASSERT_TRUE(s.started());
  ASSERT_TRUE(s.wait_for_text("６点式")) << s.capture();
  s.send_keys({"S-F6"});
  ASSERT_TRUE(s.wait_for_text("検索文字列：")) << s.capture();
  s.send_keys({"f"});
  ASSERT_TRUE(s.wait_for_text(std::string("：") + kBrailleA)) << s.capture();
  s.send_keys({"f", "d"}, 0);  // dots 1 2: B
  ASSERT_TRUE(s.wait_for_text(std::string("：") + kBrailleA + " \u2803")) << s.capture();
  s.send_keys({"Enter"});
  ASSERT_TRUE(s.wait_for_text("置換文字列：")) << s.capture();
  std::string field = "：";
  for (int i = 0; i < 3; ++i) {
    s.send_keys({"f", "j"}, 0);  // dots 1 4: C
    field += i == 0 ? "\u2809" : " \u2809";
    ASSERT_TRUE(s.wait_for_text(field)) << s.capture();
  }
  s.send_keys({"Enter"});
  ASSERT_TRUE(s.wait_for_text("全部一度に置換しますか")) << s.capture();
  s.send_keys({"y"});
  ASSERT_TRUE(s.wait_for_text(std::to_string(occurrences) + " 個の文字列を置換しました", 60000))
      << s.capture();

  s.send_keys({"F1"});
  ASSERT_TRUE(s.wait_for_text("で保管しますか")) << s.capture();
  s.send_keys({"y"});
  ASSERT_TRUE(s.wait_until(
      [&](const std::string&) { return sandbox.read_file("book.tvo") != original; }, 20000))
      << s.capture();
  const std::string saved = sandbox.read_file("book.tvo");
  EXPECT_EQ(count_of(saved, "AB"), 0u);
  EXPECT_EQ(count_of(saved, "CCC"), occurrences);
  // Everything else is as it was: put the occurrences back and the books agree line for line.
  std::string back = saved;
  for (size_t at = back.find("CCC"); at != std::string::npos; at = back.find("CCC", at)) {
    back.replace(at, 3, "AB");
  }
  EXPECT_EQ(back.substr(512), original.substr(512));
}

}  // namespace
}  // namespace tevo::test
