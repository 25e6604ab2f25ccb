#include <gtest/gtest.h>

#include "interchange/book_files.h"
#include "interchange/brf_book.h"
#include "interchange/pef_book.h"
#include "interchange/tvo_book.h"
#include "interchange/unicode_book.h"
#include "sample_books.h"

namespace tevo {
namespace {

struct RoundTrip {
  const char* name;
  BookFormat format;
  PageBreak page_break;
  bool keeps_geometry;  // the format holds cells per line and lines per page
  bool keeps_catalog;
};

const RoundTrip kRoundTrips[] = {
    {"brf", BookFormat::brf, PageBreak::blank_line, false, false},
    {"pef", BookFormat::pef, PageBreak::blank_line, true, true},
    {"unicode_blank_lines", BookFormat::unicode, PageBreak::blank_line, false, false},
    {"unicode_form_feeds", BookFormat::unicode, PageBreak::form_feed, false, false},
};

BookResult read_back(const RoundTrip& trip, const std::string& bytes, const ImportOptions& o) {
  switch (trip.format) {
    case BookFormat::brf:
      return read_brf_book(bytes, o);
    case BookFormat::pef:
      return read_pef_book(bytes, o);
    case BookFormat::unicode:
      return read_unicode_book(bytes, o);
    case BookFormat::tvo:
      return read_tvo_book(bytes);
  }
  return {};
}

// TVO -> format -> TVO gives the same data file: cells, pages, geometry, and the catalog
// where the format has a place for it.
TEST(InterchangeRoundTrip, DataFileThroughEachFormatComesBackTheSame) {
  const struct {
    int cells, lines, pages;
  } shapes[] = {{32, 22, 3}, {10, 5, 7}, {65, 99, 2}, {40, 25, 1}};
  for (const auto& trip : kRoundTrips) {
    for (const auto& shape : shapes) {
      for (uint32_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(std::string(trip.name) + " cells " + std::to_string(shape.cells) + " seed " +
                     std::to_string(seed));
        const std::string tvo =
            tvo_book_bytes(test::sample_book(seed, shape.cells, shape.lines, shape.pages));
        const BookResult original = read_tvo_book(tvo);
        ASSERT_TRUE(original.ok());
        const std::string out = book_bytes(original.book, trip.format, "BOOK", trip.page_break);
        ImportOptions options;
        if (!trip.keeps_geometry) {
          options.cells_per_line = shape.cells;
          options.lines_per_page = shape.lines;
        }
        const BookResult back = read_back(trip, out, options);
        ASSERT_TRUE(back.ok()) << back.error->line << ":" << back.error->column << " "
                               << back.error->text;
        EXPECT_EQ(back.book.pages, original.book.pages);
        EXPECT_EQ(back.book.cells_per_line, shape.cells);
        EXPECT_EQ(back.book.lines_per_page, shape.lines);
        PlainBook again = back.book;
        if (!trip.keeps_catalog) again.catalog = original.book.catalog;
        EXPECT_EQ(tvo_book_bytes(again), tvo);
        if (trip.keeps_catalog) {
          EXPECT_EQ(back.book.catalog.title, original.book.catalog.title);
          EXPECT_EQ(back.book.catalog.author, original.book.catalog.author);
        }
      }
    }
  }
}

// Without chosen geometry the pages come from the form feeds and the width from the longest
// line; both Braille ASCII forms give the same cells.
TEST(InterchangeRoundTrip, BrfPagesFromFormFeedsAndEitherCase) {
  const std::string upper = "  #A\r\nHELLO, [WORLD]^_\r\n\f  #B\r\nTHE END\r\n";
  const std::string lower = "  #a\nhello, {world}~\x7F\n\f  #b\nthe end\n";
  for (const std::string& text : {upper, lower}) {
    const BookResult r = read_brf_book(text, {});
    ASSERT_TRUE(r.ok()) << r.error->text;
    ASSERT_EQ(r.book.pages.size(), 2u);
    EXPECT_EQ(r.book.pages[0], (std::vector<std::string>{"  #A", "HELLO, [WORLD]^_"}));
    EXPECT_EQ(r.book.pages[1], (std::vector<std::string>{"  #B", "THE END"}));
    EXPECT_EQ(r.book.lines_per_page, 5);  // the smallest a data file holds
    EXPECT_EQ(r.book.cells_per_line, 16);
  }
}

// A page longer than the chosen lines per page goes on over the next page; a BRF without form
// feeds is cut by the lines per page; the last page's short length is kept.
TEST(InterchangeRoundTrip, LongPagesGoOnOverTheNextPage) {
  std::string text;
  for (int i = 0; i < 12; ++i) text += "LINE " + std::to_string(i) + "\r\n";
  ImportOptions o;
  o.lines_per_page = 5;
  const BookResult r = read_brf_book(text, o);
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(r.book.pages.size(), 3u);
  EXPECT_EQ(r.book.pages[2], (std::vector<std::string>{"LINE 10", "LINE 11"}));
}

// A data file is never cut short: a page longer than the lines per page flows on.
TEST(InterchangeRoundTrip, DataFileKeepsEveryLineOfAnOverlongPage) {
  PlainBook book;
  book.cells_per_line = 10;
  book.lines_per_page = 5;
  book.pages = {{"A", "B", "C", "D", "E", "F", "G"}, {"H"}};
  const BookResult r = read_tvo_book(tvo_book_bytes(book));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.book.pages, (std::vector<std::vector<std::string>>{
                              {"A", "B", "C", "D", "E"}, {"F", "G", "", "", ""}, {"H"}}));
}

// Wrapping a long line cuts it where the editor's word wrap would, and drops no cell.
TEST(InterchangeRoundTrip, LongLinesWrapAtWordsAndKeepEveryCell) {
  std::string words;
  for (int i = 0; i < 40; ++i) words += (i ? " " : "") + std::string(1 + i % 7, 'A' + i % 26);
  const std::string unbroken(130, 'X');
  ImportOptions o;
  o.cells_per_line = 20;
  o.wrap_long_lines = true;
  for (const std::string& line : {words, unbroken}) {
    const BookResult r = read_brf_book("  #A\r\n" + line + "\r\n", o);
    ASSERT_TRUE(r.ok());
    std::string joined;
    for (const auto& page : r.book.pages) {
      for (size_t i = 0; i < page.size(); ++i) {
        if (&page == &r.book.pages[0] && i == 0) continue;
        EXPECT_LE(page[i].size(), 20u);
        if (!joined.empty() && line == words) joined += ' ';
        joined += page[i];
      }
    }
    EXPECT_EQ(joined, line);
  }
  const BookResult r = read_brf_book(words + "\r\n", o);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.book.pages[0][0], "A BB CCC DDDD EEEEE");  // cut after the last blank that fits
}

}  // namespace
}  // namespace tevo
