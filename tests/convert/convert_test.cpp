/*
 * Converts real files in a temporary folder, through run_convert and also by starting the built
 * program, and checks the status, the error lines and the files written. Tests put generated books
 * into the folder, pass their paths as arguments and compare the results with what the format
 * writers and readers give for the same book. Expected books are not kept: library_book builds
 * them again from their number, so it must return the same book each time.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "convert/convert_run.h"
#include "interchange/book_files.h"
#include "interchange/brf_book.h"
#include "interchange/pef_book.h"
#include "interchange/sample_books.h"
#include "interchange/tvo_book.h"

namespace tevo {
namespace {

namespace fs = std::filesystem;

// The process id in the name keeps test processes running side by side apart, and the constructor
// clears what an earlier process with the same id may have left. Copying is ruled out because the
// destructor of a copy would delete the folder while the original still uses it.
struct Folder {
  fs::path dir = fs::temp_directory_path() / ("tevo_convert_" + std::to_string(getpid()));
  Folder() {
    fs::remove_all(dir);
    fs::create_directories(dir / "in");
    fs::create_directories(dir / "out");
  }
  ~Folder() { fs::remove_all(dir); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  void put(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a converter reads it. Binary mode keeps CR LF as given.
    std::ofstream(dir / "in" / name, std::ios::binary) << bytes;
  }
  std::string out(const std::string& name) const {
    std::string bytes;
    // A true result means the read failed; the marker text then makes the comparison fail with a
    // readable message.
    if (read_file_whole((dir / "out" / name).string(), bytes)) return "(missing)";
    return bytes;
  }
};

constexpr int kBooks = 1000;

std::string book_name(int i) {
  return "BOOK" + std::to_string(i);
}
PlainBook library_book(int i) {
  // The sizes vary with i over 20 to 59, 10 to 29 and 1 to 4: book 45 gets 25, 15 and 2.
  return test::sample_book(static_cast<uint32_t>(i), 20 + i % 40, 10 + i % 20, 1 + i % 4);
}

// A library of books and a few damaged files: each good book comes out right, each damaged
// file gets one line naming it, and nothing is written for it.
TEST(Convert, LibraryOfBooksWithDamagedOnesMixedIn) {
  Folder f;
  std::vector<std::string> args = {"--to", "brf", "-o", (f.dir / "out").string()};
  for (int i = 0; i < kBooks; ++i) {
    f.put(book_name(i) + ".TVO", tvo_book_bytes(library_book(i)));
    args.push_back((f.dir / "in" / (book_name(i) + ".TVO")).string());
  }
  const std::vector<std::string> damaged = {"EMPTY.TVO",  "HEADLESS.TVO", "WIDE.BRF",
                                            "BROKEN.PEF", "INKY.TXT",     "NOTES.DOC"};
  f.put("EMPTY.TVO", "");
  f.put("HEADLESS.TVO", "  #A\r\nABC\r\n");
  f.put("WIDE.BRF", "  #A\r\n" + std::string(200, 'A') + "\r\n");
  f.put("BROKEN.PEF", "<pef xmlns=\"http://www.daisy.org/ns/2008/pef\"><body>");
  f.put("INKY.TXT", "⠁⠃ abc\n");
  f.put("NOTES.DOC", "ABC\r\n");
  // Mixed in among the good ones.
  for (size_t i = 0; i < damaged.size(); ++i) {
    // The first 4 arguments are the options, so the damaged files land at 4, 154 and so on up to
    // 754, with good books before and after all but the first.
    args.insert(args.begin() + static_cast<long>(4 + 150 * i),
                (f.dir / "in" / damaged[i]).string());
  }

  std::ostringstream errors;
  EXPECT_EQ(run_convert(args, errors), kConvertSomeFailed);
  std::vector<std::string> lines;
  std::istringstream in(errors.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // As many lines as damaged files, together with the check below that each is named, means one
  // line for each.
  ASSERT_EQ(lines.size(), damaged.size()) << errors.str();
  for (const auto& name : damaged) {
    bool named = false;
    for (const auto& line : lines)
      named = named || line.find("/in/" + name + ":") != std::string::npos;
    EXPECT_TRUE(named) << name << " in\n" << errors.str();
  }
  EXPECT_NE(errors.str().find("WIDE.BRF:2:"), std::string::npos);  // the place of the fault

  size_t outputs = 0;
  for (const auto& entry : fs::directory_iterator(f.dir / "out")) {
    EXPECT_EQ(entry.path().extension(), ".BRF") << entry.path();
    ++outputs;
  }
  // Exactly one output for each good book, so the damaged files left none.
  EXPECT_EQ(outputs, static_cast<size_t>(kBooks));
  // Comparing a sample saves time; steps of 37 run from book 0 to book 999, the last one.
  for (int i = 0; i < kBooks; i += 37) {
    SCOPED_TRACE(book_name(i));
    const PlainBook book = library_book(i);
    EXPECT_EQ(f.out(book_name(i) + ".BRF"), brf_book_bytes(book));
  }
}

// The converter's outputs read back as the books they came from, through each format.
TEST(Convert, OutputsComeBackThroughTheirReaders) {
  Folder f;
  const struct {
    const char* to;
    const char* extension;
  } targets[] = {{"pef", ".PEF"}, {"unicode", ".TXT"}, {"brf", ".BRF"}};
  for (const auto& t : targets) {
    SCOPED_TRACE(t.to);
    std::vector<std::string> args = {"--to", t.to, "-o", (f.dir / "out").string()};
    for (int i = 0; i < 40; ++i) {
      f.put(book_name(i) + ".TVO", tvo_book_bytes(library_book(i)));
      args.push_back((f.dir / "in" / (book_name(i) + ".TVO")).string());
    }
    std::ostringstream errors;
    ASSERT_EQ(run_convert(args, errors), kConvertAllDone) << errors.str();
    for (int i = 0; i < 40; i += 7) {
      const PlainBook book = library_book(i);
      const std::string back_in = (f.dir / "out" / (book_name(i) + t.extension)).string();
      // The book's own size is passed, so that the pages are laid out as in the original. No -o is
      // given, and the result lands beside its input in out.
      std::vector<std::string> back = {"--to",    "tvo",
                                       "--cells", std::to_string(book.cells_per_line),
                                       "--lines", std::to_string(book.lines_per_page),
                                       back_in};
      ASSERT_EQ(run_convert(back, errors), kConvertAllDone) << errors.str();
      const BookResult r =
          read_book_file((f.dir / "out" / (book_name(i) + ".TVO")).string(), BookFormat::tvo, {});
      ASSERT_TRUE(r.ok());
      // Compared with the book after a trip through TVO, not with the book itself, so that only
      // what the other format changes can make a difference.
      EXPECT_EQ(r.book.pages, read_tvo_book(tvo_book_bytes(book)).book.pages);
      // The title is checked for PEF alone.
      if (std::string(t.to) == "pef") {
        EXPECT_EQ(r.book.catalog.title, book.catalog.title);
      }
    }
  }
}

// The program itself: its exit status tells all done, some failed and a wrong command apart,
// with no terminal about it.
TEST(Convert, ProgramExitStatus) {
  Folder f;
  f.put("GOOD.TVO", tvo_book_bytes(library_book(3)));
  f.put("BAD.PEF", "<pef>");
  const std::string program = std::string(TEVO_BINARY_DIR) + "/tevo-convert";
  const std::string in = (f.dir / "in").string();
  // Input comes from /dev/null, so the program has no terminal to ask, and its errors go to a log
  // inside the folder.
  const std::string quiet = " </dev/null >/dev/null 2>'" + (f.dir / "log").string() + "'";
  // The --cells 200 run names a damaged file but must give the usage status, so the options are
  // judged before the file.
  const struct {
    std::string args;
    int status;
  } runs[] = {
      {"--to pef '" + in + "/GOOD.TVO'", kConvertAllDone},
      {"--to pef '" + in + "/GOOD.TVO' '" + in + "/BAD.PEF'", kConvertSomeFailed},
      {"--to docx '" + in + "/GOOD.TVO'", kConvertUsage},
      {"--cells 200 '" + in + "/BAD.PEF'", kConvertUsage},
      {"", kConvertUsage},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.args);
    const int raw = std::system((program + " " + run.args + quiet).c_str());
    // system() returns a wait status; the exit code in it means something only if the program
    // ended normally.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), run.status);
  }
  EXPECT_TRUE(fs::exists(f.dir / "in" / "GOOD.PEF"));
  // Only the --cells 200 run could have written this, since it names no target and the default is
  // TVO.
  EXPECT_FALSE(fs::exists(f.dir / "in" / "BAD.TVO"));
}

// Kana forms: one line of ink print per braille line, CP932 with CR LF or UTF-8 with LF.
TEST(Convert, KanaFormsOneLinePerBrailleLine) {
  Folder f;
  f.put("KANA.BRF", "  #A\r\nA\r\n");
  const std::string in = (f.dir / "in" / "KANA.BRF").string();
  std::ostringstream errors;
  ASSERT_EQ(run_convert({in, "-o", (f.dir / "out").string()}, errors), kConvertAllDone);
  const std::string tvo = (f.dir / "out" / "KANA.TVO").string();
  ASSERT_EQ(run_convert({"--to", "utf8-kana", tvo}, errors), kConvertAllDone) << errors.str();
  // Checked before the next run, which writes the same KANA.TXT again in CP932.
  EXPECT_EQ(f.out("KANA.TXT"), "⠀⠀⠼１\nあ\n");
  ASSERT_EQ(run_convert({"--to", "kana", tvo}, errors), kConvertAllDone) << errors.str();
  // Skips the 8 bytes of the page-number line and starts at its CR LF; 82 A0 is あ in CP932.
  EXPECT_EQ(f.out("KANA.TXT").substr(8), "\r\n\x82\xA0\r\n");
}

}  // namespace
}  // namespace tevo
