/*
 * Checks the data file format by saving and loading documents and comparing bytes, lines and
 * settings. A file is a 514-byte header, body lines ended by CR LF, and an end mark 0x1A. The
 * header holds the catalog fields up to byte 503, then four digits of page count, two of cells per
 * line, two of lines per page, and CR LF. Saving leaves out the editor's closing empty line and
 * loading adds it again, which the round-trip tests rely on.
 */
#include <gtest/gtest.h>

#include "editor/line_list.h"
#include "files/data_file_header.h"
#include "files/load_data_file.h"
#include "files/save_document.h"
#include "platform/cp932.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

std::vector<std::string> blanks(int n) {
  return std::vector<std::string>(static_cast<size_t>(n), " ");
}

// Saves the editor's document under `name` on drive A: as if it had been changed.
int save_as(FileEditor& t, const std::string& name) {
  t.ed.doc.document_name = name;
  t.ed.doc.document_modified = true;
  return save_document(t.ed);
}

int load(FileEditor& t, std::string name) {
  return load_data_file(t.ed, name, kLoadNormal);
}

TEST(DataFileWriter, WritesHeaderLinesAndEndMarkByteForByte) {
  FileEditor t;
  build_document(t.ed, {"A", "", "ABC", "  X"});
  ASSERT_EQ(save_as(t, "book.tvo"), 1);
  // The expected body has a blank after the single cell "A" and one blank for the empty line,
  // while the three-cell lines are not padded.
  EXPECT_EQ(t.dos.file("book.tvo"), data_file(1, {"A ", " ", "ABC", "  X"}));
  EXPECT_FALSE(t.ed.doc.document_modified);
  // The numbers at 504..513.
  EXPECT_EQ(t.dos.file("book.tvo").substr(504, 10), "00013222\r\n");
}

TEST(DataFileWriter, PutsTheCatalogInItsFields) {
  FileEditor t;
  build_document(t.ed, {"A"});
  const std::string title(50, 'T');
  t.ed.catalog.title = title;
  t.ed.catalog.subtitle = sj("点字");
  t.ed.catalog.remarks2 = std::string(60, 'R');  // never passes its field
  ASSERT_EQ(save_as(t, "cat.tvo"), 1);
  const std::string file = t.dos.file("cat.tvo");
  EXPECT_EQ(file.substr(0, 10), std::string(10, ' '));
  EXPECT_EQ(file.substr(10, 50), title);
  // Fields are measured in bytes: the two characters take four bytes in code page 932, so 46
  // blanks fill the 50.
  EXPECT_EQ(file.substr(60, 50), sj("点字") + std::string(46, ' '));
  EXPECT_EQ(file.substr(408, 50), std::string(50, 'R'));
  // Uncut, the last ten R's would land here, in front of the numbers at 504.
  EXPECT_EQ(file.substr(458, 46), std::string(46, ' '));
}

TEST(DataFileWriter, NeverWritesAPageCountWiderThanFourDigits) {
  // A fifth digit would push the widths at 508 and 510 out of place and make the header longer
  // than 514 bytes, so the count is held between 0 and 9999.
  EXPECT_EQ(format_data_file_header({}, 12345, 65, 99).substr(504), "99996599\r\n");
  EXPECT_EQ(format_data_file_header({}, -3, 10, 5).substr(504), "00001005\r\n");
}

TEST(DataFileWriter, DropsALastPageHoldingOnlyItsPageNumberLine) {
  std::vector<std::string> page = blanks(22);
  page[0] = "#A";
  page[5] = "TEXT";
  std::vector<std::string> with_next = page;
  with_next.push_back("#B");
  struct Case {
    std::vector<std::string> document, body;
  } cases[] = {
      {with_next, page},
      {{"TITLE"}, {"TITLE"}},  // the first page is never dropped while it holds something
      {{" "}, {}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    FileEditor t;
    build_document(t.ed, c.document);
    ASSERT_EQ(save_as(t, "p.tvo"), 1);
    // The page count is 1 in every case: with_next loses its 23rd line and with it page 2, and a
    // document with nothing in it still counts one page with an empty body.
    EXPECT_EQ(t.dos.file("p.tvo"), data_file(1, c.body));
  }
}

TEST(DataFileRoundTrip, AWholePageLoadsWithANewPageAndSavesAsItWas) {
  FileEditor t;
  std::vector<std::string> body = blanks(22);
  body[3] = "AB";
  const std::string original = data_file(1, body);
  t.dos.put_file("page.tvo", original);
  ASSERT_EQ(load(t, "page.tvo"), 1);
  // 22 lines from the file, the page-number line of page 2 and the closing empty line. Saving
  // drops that second page again, so the file comes back byte for byte.
  EXPECT_EQ(t.ed.doc.line_count, 24);
  EXPECT_EQ(dump_document(t.ed)[3], "AB");
  EXPECT_EQ(dump_document(t.ed)[22], " ");
  EXPECT_EQ(t.ed.doc.page_count, 2);
  EXPECT_EQ(document_problems(t.ed), "");
  t.ed.settings.make_backup = 0;
  ASSERT_EQ(save_as(t, "page.tvo"), 1);
  EXPECT_EQ(t.dos.file("page.tvo"), original);
}

TEST(DataFileRoundTrip, ADocumentNeverGrowsThroughSavesAndLoads) {
  FileEditor t;
  build_document(t.ed, {"A", "B", "C", "", "D"});
  t.ed.settings.make_backup = 0;
  ASSERT_EQ(save_as(t, "r.tvo"), 1);
  const std::string first = t.dos.file("r.tvo");
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(load(t, "r.tvo"), 1);
    // Five lines and the closing one. If a save wrote the closing line, the next load would find
    // seven here.
    EXPECT_EQ(t.ed.doc.line_count, 6);
    ASSERT_EQ(save_as(t, "r.tvo"), 1);
    EXPECT_EQ(t.dos.file("r.tvo"), first);
  }
}

TEST(DataFileHeader, RefusesEveryMalformedHeaderAndKeepsTheOldDocument) {
  const std::string good = header_line(1);
  // Replaces as many bytes as it is given, so the header keeps its 514 bytes and only the chosen
  // field is wrong.
  auto with = [&](size_t at, std::string_view bytes) {
    std::string h = good;
    h.replace(at, bytes.size(), bytes);
    return h;
  };
  std::string binary;
  // A fixed formula gives the same bytes on each run. Byte 512 becomes 11, not CR, so this header
  // is refused whatever its other bytes are.
  for (int i = 0; i < 700; ++i) binary += static_cast<char>((i * 37 + 11) % 256);
  const std::string refused[] = {
      good.substr(0, 511) + "\r\n",   // 513 bytes
      good.substr(0, 512) + " \r\n",  // 515 bytes
      with(512, "\n\n"),              // byte 512 not CR
      with(513, "\r"),                // byte 513 not LF
      good.substr(0, 512) + "\n",     // LF only
      with(508, "09"),
      with(508, "66"),
      with(508, "  "),
      with(508, "AB"),
      with(510, "04"),
      with(510, "00"),
      binary,
  };
  for (const auto& header : refused) {
    FileEditor t;
    build_document(t.ed, {"OLD"});
    t.dos.put_file("bad.tvo", header + "X\r\n\x1A");
    // One key answers the error message. The check for no pending steps below shows that it was
    // read.
    type_keys(t, "y");
    EXPECT_EQ(load(t, "bad.tvo"), 0);
    EXPECT_NE(message_text(t).find("ヘッダーが異常です"), std::string::npos);
    EXPECT_GE(t.speaker.beeps(), 3);
    EXPECT_EQ(dump_document(t.ed), (std::vector<std::string>{"OLD", " "}));
    // The old width must survive along with the old text: a refused header may not change the
    // settings.
    EXPECT_EQ(t.ed.settings.cells_per_line, 32);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
  // A width of 9 is refused with a leading blank too, while the page count "  12" below reads as
  // 12. 65 cells and 99 lines are accepted.
  EXPECT_TRUE(parse_data_file_header(with(508, " 9").replace(510, 2, " 5")) == std::nullopt);
  const auto numbers = parse_data_file_header(with(504, "  12").replace(508, 4, "6599"));
  ASSERT_TRUE(numbers.has_value());
  EXPECT_EQ(numbers->page_count, 12);
  EXPECT_EQ(numbers->cells_per_line, 65);
  EXPECT_EQ(numbers->lines_per_page, 99);
}

TEST(DataFileHeader, AnEmptyFileFailsQuietlyAndAHeaderAloneIsAnEmptyDocument) {
  FileEditor t;
  build_document(t.ed, {"OLD"});
  t.dos.put_file("empty.tvo", "");
  EXPECT_EQ(load(t, "empty.tvo"), 0);  // no key is waited for
  EXPECT_EQ(dump_document(t.ed), (std::vector<std::string>{"OLD", " "}));

  t.dos.put_file("head.tvo", header_line(0, 40, 20, "TITLE"));
  ASSERT_EQ(load(t, "head.tvo"), 1);
  // The document gets one empty line besides the closing one, so the cursor has a line to stand
  // on. The page count of 0 is no error.
  EXPECT_EQ(dump_document(t.ed), (std::vector<std::string>{" ", " "}));
  EXPECT_EQ(t.ed.settings.cells_per_line, 40);
  EXPECT_EQ(t.ed.settings.lines_per_page, 20);
  EXPECT_EQ(t.ed.catalog.title, "TITLE" + std::string(45, ' '));
  EXPECT_EQ(document_problems(t.ed), "");
}

TEST(DataFileBody, BytesBecomeCellsAsTheFormatSays) {
  FileEditor t;
  // The string is split after \x01 because the compiler would read "\x01B" as the single byte
  // 0x1B. The zero byte is added as a std::string because a plain literal would end there.
  const std::string body = "abc\r\n" + sj("点字") + "A\x01" + "B\r\n" + std::string(1500, 'Z') +
                           "Q\r\nAB" + std::string(1, '\0') + "CD\r\n" + "LF ONLY\n" +
                           "  TRAILING  \r\n" + std::string(40, 'W') + "\r\n" + "XY\x1AZZZ\r\n" +
                           "after the end\r\n";
  t.dos.put_file("body.tvo", header_line(1) + body);
  ASSERT_EQ(load(t, "body.tvo"), 1);
  // Bytes that are no cells become blanks, one for each byte: "abc" turns into three blanks and,
  // once trailing blanks go, an empty line. Text past 32 cells is dropped up to the line end, so
  // the Q after the Z's is lost. A zero byte hides the rest of its line, a lone LF ends a line,
  // and 0x1A ends the document.
  EXPECT_EQ(dump_document(t.ed),
            (std::vector<std::string>{" ", "    A B", std::string(32, 'Z'), "AB", "LF ONLY",
                                      "  TRAILING", std::string(32, 'W'), "XY", " "}));
  EXPECT_EQ(document_problems(t.ed), "");
  EXPECT_EQ(t.ed.doc.document_name, "body.tvo");

  // Without an end mark the file ends where it ends; the name gets the data file's extension.
  t.dos.put_file("plain.nab", header_line(1) + "A\nB");
  // The name is found regardless of letter case, and the last line counts although no line end
  // follows it.
  ASSERT_EQ(load(t, "PLAIN.NAB"), 1);
  EXPECT_EQ(dump_document(t.ed), (std::vector<std::string>{"A", "B", " "}));
  EXPECT_EQ(t.ed.doc.document_name, "PLAIN.TVO");
}

}  // namespace
}  // namespace tevo::test
