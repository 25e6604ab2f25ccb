/*
 * Feeds damaged books to the readers of the four formats and checks that each is refused with a
 * place, a reason and a fault code. Two further tests cover the writing side: the mapping of cells
 * to Unicode braille, and the replacement of a file as a whole. In both file functions an empty
 * result means success, and a value is the error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "interchange/book_files.h"
#include "interchange/brf_book.h"
#include "interchange/pef_book.h"
#include "interchange/tvo_book.h"
#include "interchange/unicode_book.h"
#include "sample_books.h"

namespace tevo {
namespace {

namespace fs = std::filesystem;

std::string pef_with_rows(const std::string& rows) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<pef version=\"2008-1\" xmlns=\"http://www.daisy.org/ns/2008/pef\">\n"
         "<head><meta xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
         "<dc:format>application/x-pef+xml</dc:format><dc:identifier>X</dc:identifier>"
         "</meta></head>\n"
         "<body><volume cols=\"20\" rows=\"5\" rowgap=\"0\" duplex=\"false\"><section><page>\n" +
         rows + "\n</page></section></volume></body></pef>\n";
}

// Lines and columns count from 1, and columns count characters, not bytes: in ⠁⠃x the x is at
// column 3, although each braille character before it takes three bytes in UTF-8.
struct BadInput {
  const char* name;
  BookFormat format;
  std::string bytes;
  long line, column;  // where the message places the fault (0: the whole file)
  const char* says;
  FormatFault fault;  // what the editor's message tells
};

// Each refusal names its place and its reason; nothing is read past it.
TEST(InterchangeBadInput, RefusalsNameThePlace) {
  const std::string long_line(200, 'A');
  // An element left open is reported just past the end of the text: that string has 52 characters,
  // so the column is 53. The input with text after the end mark is split into two literals because
  // \x1ACD would be read as one escape.
  const BadInput cases[] = {
      {"brf_200_cells", BookFormat::brf, "  #A\r\n" + long_line + "\r\n", 2, 66, "200 cells",
       FormatFault::line_too_long},
      {"brf_tab", BookFormat::brf, "ABC\r\nAB\tC\r\n", 2, 3, "not Braille ASCII",
       FormatFault::not_braille},
      {"brf_8bit", BookFormat::brf, "AB\x82\xA0\r\n", 1, 3, "not Braille ASCII",
       FormatFault::not_braille},
      {"brf_text_after_eof_mark", BookFormat::brf,
       "AB\r\n\x1A"
       "CD",
       0, 0, "end-of-file mark", FormatFault::after_end_mark},
      {"brf_empty", BookFormat::brf, "", 0, 0, "empty", FormatFault::empty},
      {"unicode_ink_letters", BookFormat::unicode, "⠁⠃\n⠁⠃x⠉\n", 2, 3, "not braille",
       FormatFault::not_braille},
      {"unicode_dots_7_8", BookFormat::unicode, "⠁⡁\n", 1, 2, "dots 7 or 8", FormatFault::dots_7_8},
      {"unicode_not_utf8", BookFormat::unicode, "⠁\n\xFF\n", 2, 1, "not UTF-8",
       FormatFault::not_utf8},
      {"unicode_empty", BookFormat::unicode, "\n\n", 0, 0, "empty", FormatFault::empty},
      {"pef_unclosed", BookFormat::pef, "<pef xmlns=\"http://www.daisy.org/ns/2008/pef\"><body>", 1,
       53, "not closed", FormatFault::not_xml},
      {"pef_mismatched", BookFormat::pef, "<pef>\n<body></bdy></pef>", 2, 7, "does not match",
       FormatFault::not_xml},
      {"pef_two_roots", BookFormat::pef, "<pef/><pef/>", 1, 7, "after the root",
       FormatFault::not_xml},
      {"pef_bad_entity", BookFormat::pef, "<pef a=\"&nbsp;\"/>", 1, 9, "unknown entity",
       FormatFault::not_xml},
      {"pef_unquoted", BookFormat::pef, "<pef a=1/>", 1, 8, "quoted", FormatFault::not_xml},
      {"pef_doctype", BookFormat::pef, "<!DOCTYPE pef [<!ENTITY a \"b\">]><pef/>", 1, 1,
       "document type", FormatFault::not_xml},
      {"pef_bare_ampersand", BookFormat::pef, "<pef>A & B</pef>", 1, 8, "bad reference",
       FormatFault::not_xml},
      {"pef_dots_7_8", BookFormat::pef, pef_with_rows("<row>⠁⠃⣿</row>"), 5, 8, "dots 7 or 8",
       FormatFault::dots_7_8},
      {"pef_ink_in_row", BookFormat::pef, pef_with_rows("<row>⠁ ⠃</row>"), 5, 7, "not braille",
       FormatFault::not_braille},
      {"pef_other_namespace", BookFormat::pef, "<pef xmlns=\"urn:x\"><body/></pef>", 1, 1,
       "not PEF", FormatFault::not_pef},
      {"pef_no_pages", BookFormat::pef, "<pef xmlns=\"http://www.daisy.org/ns/2008/pef\"/>", 1, 1,
       "no pages", FormatFault::no_pages},
      {"pef_empty", BookFormat::pef, "", 0, 0, "empty", FormatFault::empty},
      {"tvo_empty", BookFormat::tvo, "", 0, 0, "empty", FormatFault::empty},
      {"tvo_bad_header", BookFormat::tvo, "  #A\r\n", 1, 1, "header", FormatFault::bad_header},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BookResult r;
    switch (c.format) {
      case BookFormat::brf:
        r = read_brf_book(c.bytes, {});
        break;
      case BookFormat::pef:
        r = read_pef_book(c.bytes, {});
        break;
      case BookFormat::unicode:
        r = read_unicode_book(c.bytes, {});
        break;
      case BookFormat::tvo:
        r = read_tvo_book(c.bytes);
        break;
    }
    // Ends the test here if a reader accepts the input, since the lines below read the error that
    // would then be absent.
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->line, c.line);
    EXPECT_EQ(r.error->column, c.column);
    EXPECT_NE(r.error->text.find(c.says), std::string::npos) << r.error->text;
    EXPECT_EQ(r.error->fault, c.fault);
  }
}

// The cells of the editor are the six-dot patterns of Unicode braille.
TEST(InterchangeBadInput, CellsMapToTheirUnicodeDots) {
  PlainBook book;
  book.cells_per_line = 10;
  book.lines_per_page = 5;
  // The = has all six dots and the space becomes the blank cell ⠀, not an ink space. The lines are
  // neither filled up to 10 cells nor the page to 5 lines.
  book.pages = {{"A B=", "_@"}};
  EXPECT_EQ(book_bytes(book, BookFormat::unicode, ""), "⠁⠀⠃⠿\n⠸⠈\n");
}

// A write that fails leaves neither the file nor its temp file behind; one that succeeds
// replaces the old file whole.
TEST(InterchangeBadInput, FailedWriteLeavesNothingBehind) {
  const fs::path dir = fs::temp_directory_path() / ("tevo_interchange_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "taken");
  // The folder is missing, so there is nowhere to create the file.
  EXPECT_TRUE(write_file_whole((dir / "missing" / "BOOK.BRF").string(), "ABC").has_value());
  // A directory stands where the file would go: the rename fails.
  EXPECT_TRUE(write_file_whole((dir / "taken").string(), "ABC").has_value());
  // The one entry is the folder named taken; a temp file left by either failure would make it
  // more.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

  const std::string path = (dir / "BOOK.BRF").string();
  // The old text is longer than the new, so a write over it in place would leave a tail that the
  // comparison below would show.
  std::ofstream(path) << "OLD TEXT THAT IS LONGER";
  ASSERT_FALSE(write_file_whole(path, "NEW").has_value());
  std::string bytes;
  ASSERT_FALSE(read_file_whole(path, bytes).has_value());
  EXPECT_EQ(bytes, "NEW");
  // The folder and the book, and no temp file after the successful write either.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tevo
