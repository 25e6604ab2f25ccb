// The file search over a thousand generated books lists exactly the hits a plain scan of the
// files finds, page and line for each.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/cp932.h"
#include "reference/file_search.h"
#include "support/fault_dos.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

constexpr int kBooks = 1000;
const std::string kWanted = "AB";

struct Hit {
  std::string book;
  int page, line;
  std::string text;
  bool operator<(const Hit& o) const {
    return std::tie(book, page, line, text) < std::tie(o.book, o.page, o.line, o.text);
  }
  bool operator==(const Hit& o) const = default;
};

// Books of random geometry and lines of a few cells, so that hits are frequent, some of them
// twice on a line or at its end; now and then a damaged header or lines after the end mark.
std::map<std::string, std::string> make_books(std::mt19937& random) {
  std::map<std::string, std::string> books;
  const std::string cells = "ABC ";
  for (int b = 0; b < kBooks; ++b) {
    const int lines_per_page = std::uniform_int_distribution(5, 25)(random);
    const int pages = std::uniform_int_distribution(1, 12)(random);
    const int width = std::uniform_int_distribution(10, 40)(random);
    std::vector<std::string> lines;
    for (int n = 0; n < lines_per_page * pages; ++n) {
      std::string line;
      const int length = std::uniform_int_distribution(1, width)(random);
      for (int i = 0; i < length; ++i)
        line += cells[std::uniform_int_distribution<size_t>(0, cells.size() - 1)(random)];
      lines.push_back(line);
    }
    std::string bytes = data_file(pages, lines, width, lines_per_page);
    const int odd = std::uniform_int_distribution(0, 49)(random);
    if (odd == 0) bytes.replace(508, 2, "x1");  // damaged cells per line
    if (odd == 1) bytes += "AB AB\r\n";         // after the end mark
    char name[16];
    std::snprintf(name, sizeof name, "b%04d.tvo", b);
    books[name] = bytes;
  }
  return books;
}

// What a plain scan of the bytes finds.
std::vector<Hit> scan(const std::map<std::string, std::string>& books) {
  std::vector<Hit> hits;
  for (const auto& [name, bytes] : books) {
    const std::string header = bytes.substr(0, 514);
    const std::string numbers = header.substr(504, 8);
    if (numbers.find_first_not_of("0123456789") != std::string::npos) continue;
    const int lines_per_page = std::stoi(numbers.substr(6, 2));
    std::istringstream in(bytes.substr(514));
    std::string line;
    for (int n = 0; std::getline(in, line) && line[0] != '\x1A'; ++n) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.find(kWanted) != std::string::npos)
        hits.push_back({"A:/" + name, n / lines_per_page + 1, n % lines_per_page + 1, line});
    }
  }
  return hits;
}

// The hits the results file lists.
std::vector<Hit> listed(const std::string& results) {
  std::vector<Hit> hits;
  const std::string heading = sj("検索ファイル:");
  std::istringstream in(results);
  std::string line, book;
  int page = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(heading, 0) == 0) {
      book = line.substr(heading.size());
    } else if (line.size() > 7 && line[6] == ' ' && line[0] != '"') {
      if (line[3] == ':') page = std::stoi(line.substr(0, 3));
      hits.push_back({book, page, std::stoi(line.substr(4, 2)), line.substr(7)});
    }
  }
  return hits;
}

TEST(FileSearchScan, AThousandBooksGiveTheHitsOfAPlainScan) {
  std::mt19937 random(22);
  const auto books = make_books(random);
  FileEditor t;
  for (const auto& [name, bytes] : books) t.dos.put_file(name, bytes);
  t.ed.search.search_string = kWanted;
  t.ed.settings.kana_view = 6;
  // Every book marked in the selector, RETURN, then ESC at the next name.
  type_keys(t, "*.tvo\r*\r\x1b");
  file_search(t.ed, OutputMode::file);
  const std::vector<Hit> expected = scan(books);
  const std::vector<Hit> got = listed(t.dos.file("MEMO00.TXT"));
  ASSERT_GT(expected.size(), 10000U);
  EXPECT_EQ(got.size(), expected.size());
  EXPECT_TRUE(got == expected);
  // Each book is named once, and each book without a hit says so.
  const std::string results = t.dos.file("MEMO00.TXT");
  std::set<std::string> with_hits;
  for (const Hit& h : expected) with_hits.insert(h.book);
  size_t headings = 0, none = 0;
  for (size_t at = results.find(sj("検索ファイル:")); at != std::string::npos;
       at = results.find(sj("検索ファイル:"), at + 1))
    ++headings;
  for (size_t at = results.find(sj("検索数 0")); at != std::string::npos;
       at = results.find(sj("検索数 0"), at + 1))
    ++none;
  size_t damaged = 0;
  for (size_t at = results.find(sj("ヘッダーが異常です")); at != std::string::npos;
       at = results.find(sj("ヘッダーが異常です"), at + 1))
    ++damaged;
  EXPECT_EQ(headings, books.size());
  EXPECT_EQ(none + damaged + with_hits.size(), books.size());
  EXPECT_GT(damaged, 0U);
}

}  // namespace
}  // namespace tevo::test
