// Japanese text files into braille books from the command line.
#include "convert/text_draft.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "convert/convert_run.h"
#include "interchange/book_files.h"

namespace tevo {
namespace {

namespace fs = std::filesystem;

using Pages = std::vector<std::vector<std::string>>;

TEST(TextDraft, LongLinesWrapAtBlanksUnderAnEmptyPageNumberLine) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    // lines_per_page includes the page-number line, so 3 leaves two rows of text: five lines make
    // pages of A B, C D and E.
    int cells, lines_per_page;
    Pages pages;
  };
  // In the second case "AAAA BBBB" takes 9 of the 10 cells and both blanks after it disappear at
  // the cut. The 13-cell word has no blank to cut at and splits into 10 and 3.
  const Case cases[] = {
      {"lines that fit stay one each", {"AB CD", "", "EF"}, 10, 5, {{"", "AB CD", "", "EF"}}},
      {"cut after the last blank that fits, no blank starting the next row",
       {"AAAA BBBB  CCCC DDDD"},
       10,
       5,
       {{"", "AAAA BBBB", "CCCC DDDD"}}},
      {"a word longer than the line is cut at the width",
       {"AAAAAAAAAAAAA"},
       10,
       5,
       {{"", "AAAAAAAAAA", "AAA"}}},
      {"pages of the rows under their page-number lines",
       {"A", "B", "C", "D", "E"},
       10,
       3,
       {{"", "A", "B"}, {"", "C", "D"}, {"", "E"}}},
      {"an empty text is one empty page", {}, 10, 5, {{""}}},
  };
  for (const Case& c : cases) {
    BrailleDraft d;
    d.lines = c.lines;
    const PlainBook book = draft_book(d, c.cells, c.lines_per_page);
    EXPECT_EQ(book.pages, c.pages) << c.what;
    EXPECT_EQ(book.cells_per_line, c.cells) << c.what;
  }
}

// Unlike the folder of the converter tests this one has no in and out parts: results are written
// beside their source. It cannot be copied, because each destructor deletes the directory.
struct Folder {
  fs::path dir = fs::temp_directory_path() / ("tevo_text_draft_" + std::to_string(getpid()));
  Folder() {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Folder() { fs::remove_all(dir); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  // Returns the full path, ready to be used as an argument and to be looked for in error lines.
  std::string put(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  }
  std::string read(const std::string& name) const {
    std::string bytes;
    if (read_file_whole((dir / name).string(), bytes)) return "(missing)";
    return bytes;
  }
};

TEST(TextDraft, CommandLineRefusesKanaTargets) {
  // No a.txt is created: the command must be refused for its options before the file matters. That
  // also lets this test run without MeCab.
  std::ostringstream errors;
  EXPECT_EQ(run_convert({"--from", "text", "--to", "kana", "a.txt"}, errors), kConvertUsage);
  EXPECT_EQ(run_convert({"--from", "ink", "a.txt"}, errors), kConvertUsage);
}

#ifdef TEVO_HAVE_MECAB

TEST(TextDraft, TextFileBecomesABookWithItsReportBeside) {
  Folder f;
  const std::string in = f.put("story.txt", "雨が降っています。\n今年の10月に彁を見た。\n");
  std::ostringstream errors;
  ASSERT_EQ(run_convert({"--from", "text", "--to", "brf", "--cells", "12", in}, errors),
            kConvertAllDone)
      << errors.str();
  const BookResult back = read_book_file((f.dir / "story.BRF").string(), BookFormat::brf, {});
  ASSERT_TRUE(back.ok()) << back.error->text;
  ASSERT_EQ(back.book.pages.size(), 1u);
  const auto& page = back.book.pages[0];
  // Stops here if the page is short, because the rows are indexed below.
  ASSERT_GE(page.size(), 4u);
  // Eight cells, a blank and the four of "BZ?4" would make 13, one more than fits.
  EXPECT_EQ(page[1], "A=\"* X1Q");  // the first line wrapped at 12 cells
  EXPECT_EQ(page[2], "BZ?4");
  const std::string report = f.read("story.report.txt");
  EXPECT_NE(report.find("story.txt:2:8: reading not known: 彁"), std::string::npos) << report;
}

TEST(TextDraft, BadTextIsReportedAndNothingWritten) {
  Folder f;
  // The bad byte comes after one kana of three bytes, yet the expected place is 2:2, so characters
  // are counted here too.
  const std::string bad = f.put("bad.txt", "雨だ。\nあ\xFFい\n");
  const std::string empty = f.put("empty.txt", "");
  std::ostringstream errors;
  // The status is "some failed" even when no file succeeds.
  EXPECT_EQ(run_convert({"--from", "text", "--to", "pef", bad, empty}, errors), kConvertSomeFailed);
  EXPECT_NE(errors.str().find(bad + ":2:2: the text is not UTF-8"), std::string::npos)
      << errors.str();
  EXPECT_NE(errors.str().find(empty + ": the file holds no text"), std::string::npos)
      << errors.str();
  EXPECT_FALSE(fs::exists(f.dir / "bad.PEF"));
  EXPECT_FALSE(fs::exists(f.dir / "empty.PEF"));
}

#endif  // TEVO_HAVE_MECAB

}  // namespace
}  // namespace tevo
