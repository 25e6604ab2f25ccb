// The file search: hits with their pages and lines on the screen, in the results file and on
// the printer; the numbered results files; damaged books among the searched ones.
#include "reference/file_search.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

}  // namespace
}  // namespace tevo::test
