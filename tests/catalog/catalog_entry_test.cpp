/*
 * Tests the catalog fields of a book at two levels. The first test writes records into a data file
 * header and reads them back, checking widths and blanks. The others use CatalogForm, which
 * prepares an editor with a known title and two files to copy from: one test plays key scripts
 * through catalog_entry and checks the record left behind, and the last draws the form directly
 * and checks screen columns.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalog/catalog_entry.h"
#include "catalog/catalog_fields.h"
#include "files/data_file_header.h"
#include "files/filer_fixture.h"
#include "platform/cp932.h"
#include "support/file_test_support.h"

namespace tevo {
namespace {

using test::FilerFixture;

// The string must not be longer than `width`, as the unsigned difference would wrap around.
std::string padded(std::string s, size_t width) {
  s.append(width - s.size(), ' ');
  return s;
}

// A header of another book with these catalog values.
std::string header_with(const CatalogRecord& c) {
  return format_data_file_header(c, 3, 32, 22);
}

TEST(CatalogFields, RoundTripThroughTheHeader) {
  std::string full_kanji;
  // 25 double-byte characters make 50 bytes, exactly the width of the title field.
  for (int i = 0; i < 25; ++i) full_kanji += sj("点");
  struct Case {
    std::string title, author;
    std::string title_bytes;  // header bytes 10..59
  } cases[] = {
      {std::string(50, 'A'), "X", std::string(50, 'A')},
      {"short", "", padded("short", 50)},
      {full_kanji, sj("著者"), full_kanji},  // a double-byte field at its full width
      {full_kanji + "A", "", full_kanji},    // too long: never passes its field
  };
  for (const auto& c : cases) {
    CatalogRecord in;
    in.title = c.title;
    in.author = c.author;
    const std::string header = header_with(in);
    ASSERT_EQ(header.size(), kHeaderBytes);
    EXPECT_EQ(header.substr(10, 50), c.title_bytes) << c.title;
    CatalogRecord out;
    // Reading does not trim, so the expected values are the padded fields and not the strings put
    // in.
    read_catalog_fields(header, out);
    EXPECT_EQ(out.title, c.title_bytes);
    EXPECT_EQ(out.author, padded(c.author, 50));
    EXPECT_EQ(out.remarks2, std::string(50, ' ')) << "a blank field is read as its blanks";
  }
}

struct CatalogForm : FilerFixture {
  CatalogForm() {
    ed.catalog.title = "OLD";
    CatalogRecord other;
    other.title = "FROM OTHER";
    other.remarks2 = sj("備考");
    // The copy source is a complete header followed by the byte 1Ah; the other file has no header
    // at all, for the case where copying is refused.
    write("COPYSRC.TVO", header_with(other) + "\x1A");
    write("BAD.TVO", "not a header\r\n");
  }
  // Cuts at the first blank, so padded and unpadded titles compare alike and "FROM OTHER" is
  // expected as "FROM". Without a blank the whole title is returned.
  std::string title() const { return ed.catalog.title.substr(0, ed.catalog.title.find(' ')); }
};

TEST(CatalogEntry, KeysOfTheForm) {
  // Eleven RETURNs from the title are expected to pass the last field and bring up the question
  // that Y or N answers. The DOWN case uses twelve presses to go past the end.
  const std::string eleven_returns(11, '\r');
  struct Case {
    const char* what;
    std::string keys;
    std::string title, remarks2_start;
    bool modified;
  } cases[] = {
      {"typed, RETURN to the end, yes", "NEW" + eleven_returns + "Y", "NEW", "", true},
      {"changed, ESC, ESC, drop yes", "NEW\x1b\x1bY", "OLD", "", false},
      {"changed, ESC, ESC, drop no, then yes", "NEW\x1b\x1bN\x1bY", "NEW", "", true},
      {"unchanged, ESC, ESC leaves silently", "\x1b\x1b", "OLD", "", false},
      {"UP on the title stays there", "\x1eZZZ\x1bY", "ZZZ", "", true},
      {"DOWN on the last field stays there", std::string(12, '\x1f') + "Q\x1bY", "OLD", "Q", true},
      {"RETURN on the last field, no, back to it", eleven_returns + "NR\x1bY", "OLD", "R", true},
      {"copy, confirm, take", "\tCOPYSRC.TVO\rY\x1bY", "FROM", "", true},
      {"copy, confirm, then drop the changes", "\tCOPYSRC.TVO\rY\x1b\x1bY", "OLD", "", false},
      {"copy of a file with a bad header", "\tBAD.TVO\r \x1b\x1b", "OLD", "", false},
  };
  for (const auto& c : cases) {
    // A new form for each case, so that neither the record nor the modified flag carries over.
    CatalogForm t;
    // The whole script is queued first, because catalog_entry returns only when the form is left.
    t.type(c.keys);
    try {
      catalog_entry(t.ed);
    } catch (const std::exception& e) {
      // An exception is reported with the screen as it stood, and the remaining cases still run.
      ADD_FAILURE() << c.what << ": " << e.what() << "\n" << test::screen_text(t.screen);
      continue;
    }
    EXPECT_EQ(t.title(), c.title) << c.what;
    // Only the beginning is compared, because the field may be padded; an empty expected value
    // therefore matches any contents.
    EXPECT_EQ(t.ed.catalog.remarks2.substr(0, c.remarks2_start.size()), c.remarks2_start) << c.what;
    EXPECT_EQ(t.ed.doc.document_modified, c.modified) << c.what;
    // Keys left over would mean that the form closed earlier than the script intended, even if the
    // record happens to match.
    EXPECT_EQ(t.keyboard.pending_steps(), 0U) << c.what;
  }
}

TEST(CatalogEntry, TheFormShowsEveryFieldInItsBrackets) {
  CatalogForm t;
  std::string full_kanji;
  for (int i = 0; i < 25; ++i) full_kanji += sj("点");
  CatalogRecord working;
  working.title = full_kanji;
  // A field read from another file may end inside a character: it is shown cut before it.
  working.author = std::string(49, 'a') + "\x93";
  draw_catalog_screen(t.ed, working);
  EXPECT_EQ(t.row(2, 4, 16), "【書    名】");
  // Columns count from 0 with the end excluded. The brackets are two columns wide, which leaves 18
  // to 67 for the 50-byte field.
  EXPECT_EQ(t.row(2, 16, 18), "［");
  EXPECT_EQ(t.row(2, 68, 70), "］");
  EXPECT_EQ(t.row(2, 18, 68), cp932_to_utf8_lossy(full_kanji));
  // The lone lead byte at the end shows as a blank, so the closing bracket keeps its column.
  EXPECT_EQ(t.row(4, 18, 68), std::string(49, 'a') + " ");
  // 18 + 20 = 38, the column where the bracket of this shorter field has to stand.
  EXPECT_EQ(t.row(6, 38, 40), "］") << "the date field is 20 wide";
  EXPECT_EQ(t.row(12, 4, 16), std::string(12, ' ')) << "the second remarks line has no label";
  EXPECT_EQ(t.row(13, 0, 80), std::string(80, '='));
}

}  // namespace
}  // namespace tevo
