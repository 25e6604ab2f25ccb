// The file search: hits with their pages and lines on the screen, in the results file and on
// the printer; the numbered results files; damaged books among the searched ones.
#include "reference/file_search.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp932.h"
#include "reference/results_file.h"
#include "support/fault_dos.h"
#include "support/file_test_support.h"
#include "support/message_capture.h"

namespace tevo::test {
namespace {

// An editor over a fresh drive A:, the search string set and the cells shown as Braille ASCII.
struct Searching : FileEditor {
  explicit Searching(const std::string& wanted = "AB") {
    ed.search.search_string = wanted;
    ed.settings.kana_view = 6;
  }
};

std::string utf8(std::string_view cp932) {
  return cp932_to_utf8_lossy(cp932);
}

// A book of one page of 30 lines, each a hit.
std::string thirty_hits() {
  std::vector<std::string> lines;
  for (int i = 1; i <= 30; ++i) lines.push_back("AB" + std::string(static_cast<size_t>(i), 'C'));
  return data_file(1, lines, 40, 30);
}

TEST(FileSearch, ListsEachHitWithItsPageAndLine) {
  Searching t;
  // Pages of 5 lines: hits on page 1 lines 2 and 4, page 2 line 1, page 3 line 5; a hit after
  // the end mark is no line of the book.
  t.dos.put_file("one.tvo", data_file(3,
                                      {"CD", "XXAB", "E", "AB F", "G", "ABAB", "H", "I", "J", "K",
                                       "L", "M", "N", "O", "ZAB"},
                                      32, 5) +
                                "AB\r\n");
  t.dos.put_file("two.tvo", data_file(1, {"CD", "EF"}, 32, 5));
  type_keys(t, "one.tvo\rtwo.tvo\r\x1b");
  file_search(t.ed, OutputMode::file);
  EXPECT_EQ(utf8(t.dos.file("MEMO00.TXT")),
            "検索ファイル:A:/one.tvo\r\n"
            "  1: 2 XXAB\r\n"
            "     4 AB F\r\n"
            "  2: 1 ABAB\r\n"
            "  3: 5 ZAB\r\n"
            "検索ファイル:A:/two.tvo\r\n"
            "\"AB\"  検索数 0\r\n");
  EXPECT_EQ(t.keyboard.pending_steps(), 0U);
}

TEST(FileSearch, HitsAreListedAsTheViewShowsThem) {
  Searching t("B");
  t.ed.settings.kana_view = 1;
  t.dos.put_file("one.tvo", data_file(1, {"ABC", "C"}, 32, 5));
  type_keys(t, "one.tvo\r\x1b");
  file_search(t.ed, OutputMode::file);
  // The hit as the kana view reads it, not as its cells.
  EXPECT_EQ(utf8(t.dos.file("MEMO00.TXT")), "検索ファイル:A:/one.tvo\r\n  1: 1 あいう\r\n");
}

TEST(FileSearch, TheScreenMarksTheKeyAsTheViewReadsIt) {
  Searching t("B");
  t.ed.settings.kana_view = 1;
  t.dos.put_file("one.tvo", data_file(1, {"ABCB"}, 32, 5));
  type_keys(t, "one.tvo\r");
  // No key is left at the next name: the screen is seen with the listing on it.
  EXPECT_THROW(file_search(t.ed, OutputMode::screen), ScriptExhausted);
  int row = 0;
  while (row < 25 && screen_row(t.screen, row).rfind("  1: 1 ", 0) != 0) ++row;
  ASSERT_LT(row, 25);
  EXPECT_EQ(screen_row(t.screen, row), "  1: 1 あいうい");
  const auto& cells = t.screen.cells[static_cast<size_t>(row)];
  const uint8_t plain = cells[7].attribute;  // あ
  EXPECT_NE(cells[9].attribute, plain);      // い, twice
  EXPECT_EQ(cells[11].attribute, plain);     // う
  EXPECT_NE(cells[13].attribute, plain);
  EXPECT_NE(cells[0].attribute, plain);  // the place of the hit
}

// The listing and the results file's name are written over the editing screen (labels, guide
// line): nothing of that may run on after them.
TEST(FileSearch, ListedLinesDoNotRunOnIntoWhatTheScreenHeld) {
  const struct {
    OutputMode mode;
    std::vector<std::string> rows;  // consecutive rows, the first found by its start
  } cases[] = {
      {OutputMode::screen, {"検索ファイル:A:/one.tvo", "  1: 1 あいうい"}},
      {OutputMode::file, {"書き込みファイル \"MEMO00.TXT\""}},
  };
  for (const auto& c : cases) {
    Searching t("B");
    t.ed.settings.kana_view = 1;
    t.ed.screen.mode_text_rows = t.ed.settings.text_rows;  // as in the running editor
    for (int row = 0; row < 25; ++row) t.screen.put(row, 0, std::string(79, '~'), 0);
    t.dos.put_file("one.tvo", data_file(1, {"ABCB"}, 32, 5));
    type_keys(t, "one.tvo\r");
    EXPECT_THROW(file_search(t.ed, c.mode), ScriptExhausted);
    const std::string& first = c.rows.front();
    int row = 0;
    while (row < 25 && screen_row(t.screen, row).rfind(first.substr(0, 19), 0) != 0) ++row;
    ASSERT_LT(row, 25) << first;
    for (const std::string& expected : c.rows) EXPECT_EQ(screen_row(t.screen, row++), expected);
  }
}

// The next name's prompt is written on the message row: the failure waits for a key first.
TEST(FileSearch, ABookThatCannotBeOpenedIsShownUntilAKey) {
  Searching t;
  type_keys(t, "nosuch.tvo\r");
  EXPECT_THROW(file_search(t.ed, OutputMode::screen), ScriptExhausted);
  EXPECT_EQ(message_text(t), "\"A:/nosuch.tvo\" をオープンできません");

  Searching again;
  type_keys(again, "nosuch.tvo\r \x1b");
  file_search(again.ed, OutputMode::screen);
  EXPECT_EQ(again.keyboard.pending_steps(), 0U);
}

// The results file is made only once a book is read: a mistyped name leaves no MEMO00.TXT
// holding its heading alone.
TEST(FileSearch, ABookThatCannotBeOpenedMakesNoResultsFile) {
  Searching t;
  type_keys(t, "nosuch.tvo\r \x1b");
  file_search(t.ed, OutputMode::file);
  EXPECT_FALSE(std::filesystem::exists(t.dos.host("MEMO00.TXT")));
  EXPECT_EQ(t.keyboard.pending_steps(), 0U);
}

TEST(FileSearch, AResultsFileThatCannotBeWrittenStopsTheListing) {
  Searching t;
  t.dos.put_file("one.tvo", thirty_hits());
  t.dos.put_file("two.tvo", thirty_hits());
  std::filesystem::create_symlink("/dev/full", t.dos.host("MEMO00.TXT"));
  MessageCapture said(t.ed);
  type_keys(t, "*.tvo\r*\ry\x1b");
  file_search(t.ed, OutputMode::file);
  // The full disk shows at the first line: the listing stops there, and the failure is said.
  const auto& spoken = said.spoken;
  EXPECT_EQ(std::count(spoken.begin(), spoken.end(), sj("検索ファイル:A:/two.tvo")), 0);
  EXPECT_EQ(spoken.back(), sj("ｶｷｺﾐ ｴ'ﾗｰ"));
  EXPECT_EQ(message_text(t), "検索結果ファイルに書き込めませんでした");
  EXPECT_EQ(t.keyboard.pending_steps(), 0U);
}

TEST(FileSearch, MarkedBooksAreSearchedInTurnPastADamagedOne) {
  Searching t;
  t.dos.put_file("a.tvo", data_file(1, {"AB"}, 32, 5));
  t.dos.put_file("b.tvo", "not a braille book\r\nAB\r\n");
  t.dos.put_file("c.tvo", "");
  t.dos.put_file("d.tvo", data_file(1, {"C", "CAB"}, 32, 5));
  MessageCapture said(t.ed);
  // The selector over every book, all of them marked, RETURN; then ESC at the next name.
  type_keys(t, "*.tvo\r*\r\x1b");
  file_search(t.ed, OutputMode::file);
  EXPECT_EQ(utf8(t.dos.file("MEMO00.TXT")),
            "検索ファイル:A:/a.tvo\r\n"
            "  1: 1 AB\r\n"
            "検索ファイル:A:/b.tvo\r\n"
            "ヘッダーが異常です！\r\n"
            "検索ファイル:A:/c.tvo\r\n"
            "ヘッダーが異常です！\r\n"
            "検索ファイル:A:/d.tvo\r\n"
            "  1: 2 CAB\r\n");
  EXPECT_EQ(std::count(said.spoken.begin(), said.spoken.end(), sj("ﾍｯﾀﾞｰ ｲｼﾞｮｰ")), 2);
  EXPECT_EQ(t.keyboard.pending_steps(), 0U);
}

TEST(FileSearch, TheScreenListingWaitsAfterEachPage) {
  Searching t;
  t.dos.put_file("one.tvo", thirty_hits());
  MessageCapture said(t.ed);
  type_keys(t, "one.tvo\r");
  // No key is left when the pager waits: the screen is seen as it stands then.
  EXPECT_THROW(file_search(t.ed, OutputMode::screen), ScriptExhausted);
  EXPECT_EQ(screen_row(t.screen, 23).substr(0, 5), "more>");
  // A page of 23 lines: the heading and 22 hits, the last of them just above the pager.
  EXPECT_EQ(screen_row(t.screen, 0), "検索ファイル:A:/one.tvo");
  EXPECT_EQ(screen_row(t.screen, 1), "  1: 1 ABC");
  EXPECT_EQ(screen_row(t.screen, 22), "    22 AB" + std::string(22, 'C'));
  EXPECT_EQ(said.spoken.back(), sj("ﾓｱｰ"));

  const struct {
    const char* what;
    std::string keys;
    int pagers;
  } cases[] = {
      {"RETURN goes on to the end", "\r", 1},
      {"SPACE goes on", " ", 1},
      {"ESC stops the book", "\x1b", 1},
      {"cursor keys move, then RETURN", "8826\r", 1},
  };
  for (const auto& c : cases) {
    Searching u;
    u.dos.put_file("one.tvo", thirty_hits());
    MessageCapture heard(u.ed);
    type_keys(u, "one.tvo\r" + c.keys + "\x1b");
    file_search(u.ed, OutputMode::screen);
    EXPECT_EQ(std::count(heard.spoken.begin(), heard.spoken.end(), sj("ﾓｱｰ")), c.pagers) << c.what;
    EXPECT_EQ(u.keyboard.pending_steps(), 0U) << c.what;
  }
}

// A searching editor whose printer port is a file of its program directory (or `target`).
struct SearchPrinting : Searching {
  std::string dir, out;
  explicit SearchPrinting(const std::string& target = "") {
    char pattern[] = "/tmp/tevo-search-print-XXXXXX";
    dir = ::mkdtemp(pattern);
    out = dir + "/out.prn";
    std::ofstream(dir + "/PRINTER.SET") << "file " << (target.empty() ? out : target) << "\n";
    ed.settings.program_dir = dir + "/";
    ed.settings.printer_model = 6;
    ed.settings.print_left_margin = 2;
  }
  ~SearchPrinting() { std::filesystem::remove_all(dir); }
  SearchPrinting(const SearchPrinting&) = delete;
  SearchPrinting& operator=(const SearchPrinting&) = delete;
  std::string printed() const {
    std::ifstream in(out, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST(FileSearch, HitsGoToTheInkPrinterWithTheKeyUnderlined) {
  SearchPrinting t;
  t.dos.put_file("one.tvo", data_file(1, {"C", "XABYAB"}, 32, 5));
  t.dos.put_file("two.tvo", data_file(1, {"C"}, 32, 5));
  type_keys(t, "one.tvo\rtwo.tvo\r\x1b");
  file_search(t.ed, OutputMode::printer);
  const std::string printed = t.printed();
  const auto count = [&](std::string_view bytes) {
    size_t n = 0;
    for (size_t at = printed.find(bytes); at != std::string::npos; at = printed.find(bytes, at + 1))
      ++n;
    return n;
  };
  // Four lines: the two headings, the hit, the second book's nothing found.
  EXPECT_EQ(count("\r\n"), 4U);
  EXPECT_EQ(count("\x1b-\x01"), 2U);  // each AB underlined
  EXPECT_EQ(count(std::string("\x1b-\0", 3)), 2U);
  // AB as full-width text: twice in the hit, once in "AB" found nowhere.
  EXPECT_EQ(count("\x1c\x0f\x23\x41\x1c\x12\x1c\x0f\x23\x42"), 3U);
  EXPECT_EQ(t.keyboard.pending_steps(), 0U);

  // A printer that cannot be reached: said, and nothing is searched.
  SearchPrinting gone("/nonexistent-printer-dir/lp");
  gone.dos.put_file("one.tvo", data_file(1, {"AB"}, 32, 5));
  MessageCapture said(gone.ed);
  type_keys(gone, "one.tvo\r ");
  file_search(gone.ed, OutputMode::printer);
  const auto& spoken = said.spoken;
  EXPECT_NE(std::find(spoken.begin(), spoken.end(), sj("ﾌﾟﾘﾝﾀｰｴ ｼｭﾂﾘｮｸ ﾃﾞｷﾏｾﾝ")), spoken.end());
  EXPECT_EQ(std::find_if(spoken.begin(), spoken.end(),
                         [](const std::string& s) { return s.find(sj("検索ファイル:")) == 0; }),
            spoken.end());
  EXPECT_EQ(gone.keyboard.pending_steps(), 0U);
}

TEST(FileSearch, RefusedWithoutASearchStringOrAnInkPrinter) {
  const struct {
    std::string wanted;
    OutputMode mode;
    int printer_model;
    const char* message;
  } cases[] = {
      {"", OutputMode::screen, 5, "検索文字列が設定されていません"},
      {"", OutputMode::printer, 5, "検索文字列が設定されていません"},
      {"AB", OutputMode::printer, 9, "印刷設定でプリンターの設定を行ってください"},
      {"AB", OutputMode::printer, 0, "印刷設定でプリンターの設定を行ってください"},
  };
  for (const auto& c : cases) {
    Searching t(c.wanted);
    t.ed.settings.printer_model = c.printer_model;
    file_search(t.ed, c.mode);
    EXPECT_NE(message_text(t).find(c.message), std::string::npos) << message_text(t);
    EXPECT_TRUE(t.dos.names().empty());
  }
}

TEST(ResultsFile, TakesTheFirstFreeNumberOrAppends) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> before;
    std::string keys;
    ResultsOpen result;
    std::string name, after;  // the file written and what it then holds
  } cases[] = {
      {"none yet", {}, "", ResultsOpen::opened, "MEMO00.TXT", "x"},
      {"append declined", {{"MEMO00.TXT", "a"}}, "n", ResultsOpen::opened, "MEMO01.TXT", "x"},
      {"append", {{"MEMO00.TXT", "a\r\n"}}, "y", ResultsOpen::opened, "MEMO00.TXT", "a\r\nx"},
      {"end mark written over",
       {{"MEMO00.TXT", "a\x1A"}},
       "y",
       ResultsOpen::opened,
       "MEMO00.TXT",
       "ax"},
      // Only the first name is asked about: MEMO01 is passed over.
      {"first free after two",
       {{"MEMO00.TXT", "a"}, {"MEMO01.TXT", "b"}},
       "n",
       ResultsOpen::opened,
       "MEMO02.TXT",
       "x"},
      {"ESC", {{"MEMO00.TXT", "a"}}, "\x1b", ResultsOpen::cancelled, "MEMO00.TXT", "a"},
  };
  for (const Case& c : cases) {
    Searching t;
    for (const auto& [name, bytes] : c.before) t.dos.put_file(name, bytes);
    type_keys(t, c.keys);
    Listing listing{.mode = OutputMode::file};
    EXPECT_EQ(open_results_file(t.ed, listing, "MEMO00.TXT", true), c.result) << c.what;
    if (listing.results != nullptr) std::fputs("x", listing.results);
    EXPECT_TRUE(close_results_file(listing)) << c.what;
    EXPECT_EQ(t.dos.file(c.name), c.after) << c.what;
    EXPECT_EQ(t.keyboard.pending_steps(), 0U) << c.what;
  }
  // All hundred names taken: nothing opens, nothing is asked after the first.
  Searching full;
  for (int n = 0; n < 100; ++n) full.dos.put_file(numbered_results_name("MEMO00.TXT", n), "a");
  type_keys(full, "n");
  Listing listing{.mode = OutputMode::file};
  EXPECT_EQ(open_results_file(full.ed, listing, "MEMO00.TXT", true), ResultsOpen::cancelled);
  EXPECT_EQ(listing.results, nullptr);
}

TEST(ResultsFile, NumberedNamesKeepTheWholeName) {
  const struct {
    const char* name;
    int n;
    const char* numbered;
  } cases[] = {
      {"MEMO00.TXT", 7, "MEMO07.TXT"},
      {"SEARCHRESULTS00.TEXT", 12, "SEARCHRESULTS12.TEXT"},
      {"results/of.the.day/MEMO00.TXT", 99, "results/of.the.day/MEMO99.TXT"},
      {"dir.d/M", 3, "dir.d/M03"},
  };
  for (const auto& c : cases) EXPECT_EQ(numbered_results_name(c.name, c.n), c.numbered) << c.name;
}

}  // namespace
}  // namespace tevo::test
