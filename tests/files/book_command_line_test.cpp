#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "convert/convert_run.h"
#include "interchange/book_files.h"
#include "interchange/tvo_book.h"

namespace tevo::test {
namespace {

namespace fs = std::filesystem;

struct Folder {
  Folder() {
    dir = fs::temp_directory_path() / ("tevo-export-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Folder() { fs::remove_all(dir); }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  fs::path dir;
};

PlainBook book() {
  PlainBook b;
  b.cells_per_line = 24;
  b.lines_per_page = 6;
  b.catalog.title = "BOOK";
  b.pages = {{"#A", "ABC DEF", "", "GHI"}, {"#B", "JKL"}};
  return b;
}

// The book as its data file holds it: every page but the last filled to whole pages.
PlainBook as_data_file() {
  return read_tvo_book(tvo_book_bytes(book())).book;
}

// tevo --export FORMAT BOOK.TVO -o FILE, read back at the book's geometry, is the same book.
TEST(ExportCommand, EachFormatReadsBackAsTheSameBook) {
  const struct {
    const char* word;
    BookFormat format;
  } cases[] = {
      {"brf", BookFormat::brf}, {"pef", BookFormat::pef}, {"unicode", BookFormat::unicode}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    Folder f;
    ASSERT_FALSE(write_file_whole(f.path("BOOK.TVO"), tvo_book_bytes(book())));
    std::ostringstream errors;
    const std::string out = f.path("out.book");
    ASSERT_EQ(run_export({c.word, f.path("BOOK.TVO"), "-o", out}, errors), kConvertAllDone)
        << errors.str();
    const BookResult back =
        read_book_file(out, c.format, {.cells_per_line = 24, .lines_per_page = 6});
    ASSERT_TRUE(back.ok()) << back.error->text;
    EXPECT_EQ(back.book.pages, as_data_file().pages);
    if (c.format == BookFormat::pef) {
      EXPECT_EQ(back.book.catalog.title, "BOOK");
    }
  }
}

// The program itself, without a terminal: the output beside the book by default, and exit
// statuses that tell a failed book and a wrong command apart.
TEST(ExportCommand, TheProgramWritesBesideTheBookAndSaysWhatFailed) {
  Folder f;
  ASSERT_FALSE(write_file_whole(f.path("BOOK.TVO"), tvo_book_bytes(book())));
  ASSERT_FALSE(write_file_whole(f.path("BAD.TVO"), "not a book"));
  const std::string program = std::string(TEVO_BINARY_DIR) + "/tevo --export ";
  const std::string quiet = " </dev/null >/dev/null 2>'" + f.path("log") + "'";
  const struct {
    std::string args;
    int status;
  } runs[] = {
      {"pef '" + f.path("BOOK.TVO") + "'", kConvertAllDone},
      {"brf '" + f.path("BAD.TVO") + "'", kConvertSomeFailed},
      {"docx '" + f.path("BOOK.TVO") + "'", kConvertUsage},
      {"brf", kConvertUsage},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.args);
    const int raw = std::system((program + run.args + quiet).c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), run.status);
  }
  const BookResult back = read_book_file(f.path("BOOK.PEF"), BookFormat::pef, {});
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.book.pages, as_data_file().pages);
  EXPECT_FALSE(fs::exists(f.path("BAD.BRF")));
}

}  // namespace
}  // namespace tevo::test
