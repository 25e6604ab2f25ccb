/*
 * Exports documents as text and compares the files byte for byte: a header that records the
 * settings, the lines, and an end mark that UTF-8 output goes without. A script of keys answers
 * the prompts of KanaWriteOut, from the file name to the final y. The export changes some editor
 * settings while it works, so the tests also check that these and the document's name are back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/handlers.h"
#include "files/text_export.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

// Five lines to a page turn the ten lines of ExportEditor into two pages, starting at L1 and L6.
constexpr int kLines = 5;

struct ExportEditor : FileEditor {
  ExportEditor() {
    ed.settings.lines_per_page = kLines;
    ed.settings.kana_view = 6;  // the cells as braille ASCII: the text is the cells themselves
    std::vector<std::string> lines;
    for (int i = 1; i <= 10; ++i) lines.push_back("L" + std::to_string(i));
    lines[7] = "X";  // a line of one cell
    build_document(ed, lines);
    ed.doc.document_name = "A:/book.tvo";
  }
  // The PG and LN fields are the settings turned round: 0 stands for a setting that is on, 1 for
  // one that is off.
  std::string header() const {
    return ".FILE notes.txt\r\n.type TEXT PG " +
           std::string(ed.settings.page_lines_on ? "0" : "1") + " LN " +
           (ed.settings.line_numbers ? "0" : "1") +
           " DT 6 DK 0 KT 2 L2 0 TO 1 GM 2 UL 1 EL 1\r\n.rc   COL 32 ROW 5\r\n";
  }
};

TEST(TextExportHeader, DefaultSettings) {
  FileEditor t;
  t.ed.settings.cells_per_line = 32;
  t.ed.settings.lines_per_page = 22;
  t.ed.translate.no_end_marker = true;
  EXPECT_EQ(text_export_header(t.ed, "A:/BOOK.TXT"),
            ".FILE A:/BOOK.TXT\r\n.type TEXT PG 0 LN 0 DT 0 DK 0 KT 2 L2 0 TO 1 GM 2 UL 1 EL 1\r\n"
            ".rc   COL 32 ROW 22\r\n");
}

// With page_lines_on the first line of each page is left out, so L1 and L6 are missing. With
// line_numbers off each line gets its number within the page: L5 is 5, and L7, the second line of
// the next page, is 2 again. The one-cell line gains a blank.
TEST(KanaWriteOut, HeaderAndLinesByteExact) {
  struct Case {
    bool page_lines_on, line_numbers;
    std::string body;
  } cases[] = {
      {true, true, "L2\r\nL3\r\nL4\r\nL5\r\nL7\r\nX \r\nL9\r\nL10\r\n"},
      {false, true, "L1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7\r\nX \r\nL9\r\nL10\r\n"},
      {true, false,
       "   2: L2\r\n   3: L3\r\n   4: L4\r\n   5: L5\r\n   2: L7\r\n   3: X \r\n   4: L9\r\n"
       "   5: L10\r\n"},
  };
  for (const auto& c : cases) {
    ExportEditor t;
    t.ed.settings.page_lines_on = c.page_lines_on;
    t.ed.settings.line_numbers = c.line_numbers;
    type_keys(t, "notes\r\r2\x07\x07\ry");
    KanaWriteOut(t.ed);
    EXPECT_EQ(t.dos.file("notes.txt"), t.header() + c.body + "\x1A") << c.body;
    EXPECT_EQ(t.ed.doc.document_name, "A:/book.tvo");
    EXPECT_FALSE(t.ed.translate.no_end_marker) << "put back after the export";
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(KanaWriteOut, ReplacingATextFileLeavesTheBooksBackupAlone) {
  // book.txt beside book.tvo: a backup of the text would take book.bak, the book's own backup.
  ExportEditor t;
  // Backups must be on here, or book.bak would survive without the export doing anything for it.
  t.ed.settings.make_backup = true;
  t.dos.put_file("book.tvo", "braille");
  t.dos.put_file("book.bak", "the braille backup");
  t.dos.put_file("book.txt", "old text");
  // The y after the name answers for the book.txt that already exists; the other scripts have no
  // such key.
  type_keys(t, "book\ry\r2\x07\x07\ry");
  KanaWriteOut(t.ed);
  // The first header line is 16 bytes long: 6 for ".FILE ", 8 for the name and 2 for the line end.
  EXPECT_EQ(t.dos.file("book.txt").substr(0, 16), ".FILE book.txt\r\n");
  EXPECT_EQ(t.dos.file("book.bak"), "the braille backup");
  EXPECT_TRUE(t.ed.settings.make_backup) << "put back after the export";
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
}

TEST(KanaWriteOut, InUtf8ForLinuxTools) {
  struct Case {
    int kana_view;
    std::string body;  // UTF-8
  } cases[] = {
      {2, "あ⠀⠼１２\r\nあい\r\n"},  // mixed: the braille left in it as Unicode braille
      {4, "あ⠀１２\r\nあい\r\n"},   // ink print: the blank cell stays the blank cell
      {0, "⠁⠀⠼⠁⠃\r\n⠁⠃\r\n"},       // the dot view
      {6, "A #AB\r\nAB\r\n"},
  };
  for (const auto& c : cases) {
    FileEditor t;
    t.ed.settings.lines_per_page = kLines;
    // With the setting on, the first line would be left out, and it is the one with the number in
    // it: #AB comes out as ⠼１２ in the mixed view and as １２ in ink print.
    t.ed.settings.page_lines_on = false;
    t.ed.settings.kana_view = c.kana_view;
    if (c.kana_view == 4) t.ed.settings.kana_mode = 4;
    t.ed.settings.kana_text_utf8 = true;
    build_document(t.ed, {"A #AB", "AB"});
    type_keys(t, "notes\r\r2\x07\x07\ry");
    KanaWriteOut(t.ed);
    const std::string text = t.dos.file("notes.txt");
    const size_t body = text.find("ROW 5\r\n");
    ASSERT_NE(body, std::string::npos) << c.kana_view;
    // The marker searched for is 7 bytes, so the body starts 7 further on. Comparing all the rest
    // also shows that no 0x1A follows the last line.
    EXPECT_EQ(text.substr(body + 7), c.body) << c.kana_view << ": no end mark either";
  }
}

}  // namespace
}  // namespace tevo::test
