/*
 * Checks that a braille file becomes the open document, or is refused with the open document
 * untouched. Most tests queue keys and run the file menu, then compare the document's lines, its
 * name and its modified flag. The expected lines come from loading the same book as a data file in
 * a second editor, so both ways in must agree. The last test goes through the fault codes and
 * checks the wording built for each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/handlers.h"
#include "editor/page_store.h"
#include "files/book_import.h"
#include "files/format_error_message.h"
#include "files/load_data_file.h"
#include "interchange/book_files.h"
#include "interchange/tvo_book.h"
#include "platform/cp932.h"
#include "support/document_builder.h"
#include "support/file_test_support.h"
#include "support/message_capture.h"
#include "ui/key_definitions.h"

namespace tevo::test {
namespace {

// Three pages of 5 lines at 20 cells: page-number lines, a blank line, a full-width line.
PlainBook sample_book() {
  PlainBook b;
  b.cells_per_line = 20;
  b.lines_per_page = 5;
  b.catalog.title = "TITLE";
  // The first page reaches both limits: five lines, the last of them 20 letters wide (A to T). The
  // last page is short, with two lines.
  b.pages = {{"#A", "ABC DEF", "", "GHI", "ABCDEFGHIJKLMNOPQRST"},
             {"#B", "JKL", "MNO", "PQR", "STU"},
             {"#C", "VWX YZ"}};
  return b;
}

// The editor a book is imported into: a document of its own, untouched, named and saved.
struct Importer : FileEditor {
  explicit Importer(int blocks = kMaxBlocks) {
    // The store is set up again before the document is built, because the document's lines go into
    // it.
    if (blocks != kMaxBlocks) init_store(ed, blocks);
    build_document(ed, {"OLD", "BOOK"});
    ed.doc.document_name = "A:/old.tvo";
    // With the flag set, the import would first ask about saving, and that question would take the
    // keys meant for the file name.
    ed.doc.document_modified = false;
    PrepareKeyDefinitions(ed);
    InstallKeyDefinitions(ed);
  }
  // Suits imports that succeed: the menu ends by itself once the book is loaded, so no Esc is
  // queued. After a refusal the menu asks for another key and the script throws, so the refusal
  // tests run the menu themselves.
  void import_from_menu(const std::string& file, const std::string& more_keys = "") {
    type_keys(*this, "i" + file + "\r" + more_keys);
    FileMenu(ed);
  }
};

// The document an editor holds after loading the book's data file the ordinary way.
std::vector<std::string> loaded_as_data_file(const PlainBook& book) {
  FileEditor t;
  t.dos.put_file("ref.tvo", tvo_book_bytes(book));
  std::string path = "ref.tvo";
  EXPECT_EQ(load_data_file(t.ed, path, kLoadNormal), 1);
  return dump_document(t.ed);
}

TEST(BrailleImport, EachFormatFromTheMenuBecomesTheBookTheFileHolds) {
  const struct {
    const char* file;
    BookFormat format;
  } cases[] = {{"book.BRF", BookFormat::brf},
               {"book.PEF", BookFormat::pef},
               {"book.TXT", BookFormat::unicode}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Importer t;
    t.dos.put_file(c.file, book_bytes(sample_book(), c.format, "book"));
    // The file is read back to get the expected book, since a format need not keep everything
    // sample_book holds; the title, for one, survives only in PEF.
    const BookResult file = read_book_file(t.dos.host(c.file), c.format, {});
    ASSERT_TRUE(file.ok());
    t.import_from_menu(c.file);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
    EXPECT_EQ(t.ed.settings.cells_per_line, 20);
    EXPECT_EQ(t.ed.settings.lines_per_page, 5);
    EXPECT_EQ(dump_document(t.ed), loaded_as_data_file(file.book));
    const std::vector<std::string> doc = dump_document(t.ed);
    ASSERT_GE(doc.size(), 12u);
    EXPECT_EQ(doc[4], "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(doc[5], "#B");
    EXPECT_EQ(doc[10], "#C");
    EXPECT_EQ(t.ed.doc.document_name, "A:/book.tvo");
    // The new name is that of a data file not yet written, so the import counts as modified.
    EXPECT_TRUE(t.ed.doc.document_modified);
    EXPECT_EQ(document_problems(t.ed), "");
    EXPECT_EQ(t.ed.catalog.title, c.format == BookFormat::pef ? "TITLE" : "");
  }
}

TEST(BrailleImport, ABookOfTheSameNameLeavesTheImportUntitled) {
  Importer t;
  t.dos.put_file("book.BRF", book_bytes(sample_book(), BookFormat::brf, "book"));
  t.dos.put_file("book.TVO", "keep");
  t.import_from_menu("book.BRF");
  // Taking the name book.tvo would let a later save replace the user's own book.TVO, so the name
  // stays empty.
  EXPECT_EQ(t.ed.doc.document_name, "");
  EXPECT_EQ(dump_document(t.ed)[0], "#A");
  EXPECT_EQ(t.dos.file("book.TVO"), "keep");
}

TEST(BrailleImport, ABadFileIsRefusedWithItsPlaceAndTheBookStaysWhole) {
  const struct {
    const char* file;
    std::string bytes;
    const char* display;  // the message line
    const char* plain;
  } cases[] = {
      {"bad.BRF", "ABC\r\nDE\tF\r\n", "取込めません 2行 3桁 点字でない文字があります",
       "ﾄﾘｺﾒﾏｾﾝ 2 ｷﾞｮｰﾒ 3 ｹﾀﾒ ﾃﾝｼﾞﾃﾞ ﾅｲ ﾓｼﾞｶﾞ ｱﾘﾏｽ"},
      {"ink.TXT", "⠁⠃\n⠉x\n", "取込めません 2行 2桁 点字でない文字があります",
       "ﾄﾘｺﾒﾏｾﾝ 2 ｷﾞｮｰﾒ 2 ｹﾀﾒ ﾃﾝｼﾞﾃﾞ ﾅｲ ﾓｼﾞｶﾞ ｱﾘﾏｽ"},
      {"dots.TXT", "⠁⡁\n", "取込めません 1行 2桁 7の点か8の点があります",
       "ﾄﾘｺﾒﾏｾﾝ 1 ｷﾞｮｰﾒ 2 ｹﾀﾒ ﾅﾅﾉﾃﾝｶ ﾊﾁﾉﾃﾝｶﾞ ｱﾘﾏｽ"},
      {"torn.PEF", "<pef><head>", "取込めません 1行 12桁 XMLの形が正しくありません",
       "ﾄﾘｺﾒﾏｾﾝ 1 ｷﾞｮｰﾒ 12 ｹﾀﾒ ｴｯｸｽｴﾑｴﾙﾉ ｶﾀﾁｶﾞ ﾀﾀﾞｼｸ ｱﾘﾏｾﾝ"},
      {"empty.BRF", "", "取込めません ファイルが空です", "ﾄﾘｺﾒﾏｾﾝ ﾌｧｲﾙｶﾞ ｶﾗ ﾃﾞｽ"},
      {"book.TVO", "", "取込めません .BRF .PEF .TXT のファイルではありません",
       "ﾄﾘｺﾒﾏｾﾝ BRF PEF TXTﾉ ﾌｧｲﾙﾃﾞﾜ ｱﾘﾏｾﾝ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Importer t;
    t.dos.put_file(c.file, c.bytes);
    const std::vector<std::string> before = dump_document(t.ed);
    MessageCapture capture(t.ed);
    type_keys(t, std::string("i") + c.file + "\r");
    try {
      FileMenu(t.ed);
    } catch (const ScriptExhausted&) {
    }
    EXPECT_EQ(message_text(t), c.display);
    ASSERT_FALSE(capture.plain.empty());
    EXPECT_EQ(capture.plain.back(), sj(c.plain));
    // The file is judged before the open document is given up, so lines, name and flag are all as
    // they were.
    EXPECT_EQ(dump_document(t.ed), before);
    EXPECT_EQ(t.ed.doc.document_name, "A:/old.tvo");
    EXPECT_FALSE(t.ed.doc.document_modified);
  }
}

// A BRF line of 200 cells is longer than any line of a book (65 cells).
TEST(BrailleImport, LongLinesAreWrappedOrRefusedAsTheUserSays) {
  const std::string words = "ABCDEFGHI ";
  std::string wide;
  for (int i = 0; i < 20; ++i) wide += words;
  // Twenty words of nine letters and a blank make 200 cells. Without the last blank 199 remain,
  // ending in a letter, so the rejoined words can equal it.
  wide.pop_back();
  const struct {
    const char* answer;
    bool loaded;
    // Null where no message is checked. Column 66 is the first cell past the 65 that fit, and the
    // line is the second because "#A" comes before it.
    const char* display;
  } cases[] = {
      {"y", true, nullptr},
      {"n", false, "取込めません 2行 66桁 行が長過ぎます"},
      {"\x1b", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    Importer t;
    t.dos.put_file("wide.BRF", "#A\r\n" + wide + "\r\n");
    type_keys(t, std::string("iwide.BRF\r") + c.answer);
    try {
      FileMenu(t.ed);
    } catch (const ScriptExhausted&) {
    }
    const std::vector<std::string> doc = dump_document(t.ed);
    if (!c.loaded) {
      EXPECT_EQ(doc[0], "OLD");
      if (c.display != nullptr) {
        EXPECT_EQ(message_text(t), c.display);
      }
      continue;
    }
    EXPECT_EQ(t.ed.settings.cells_per_line, 65);
    // Cut at the spaces as the word wrap cuts: no word is split, no cell lost.
    std::string joined;
    // Starts after "#A" and stops at the single blank that the dump shows after the last line.
    // Seven words need 69 cells, so a line holds at most six, 59 cells.
    for (size_t i = 1; i < doc.size() && doc[i] != " "; ++i) {
      EXPECT_LE(doc[i].size(), 65u);
      EXPECT_NE(doc[i].front(), ' ');
      // The blank at each cut is dropped by the wrap, so one is put back between lines.
      joined += (joined.empty() ? "" : " ") + doc[i];
    }
    EXPECT_EQ(joined, wide);
  }
}

TEST(BrailleImport, ABookTooBigForTheStoreIsRefusedBeforeTheOpenOneGoes) {
  Importer t(4);  // room for a few hundred lines only
  std::string brf;
  // Lines as wide as the open book's, so that the new book has the same capacity.
  for (long i = 0; i < t.ed.doc.line_capacity + 50; ++i) brf += std::string(32, 'L') + "\r\n";
  t.dos.put_file("big.BRF", brf);
  type_keys(t, "ibig.BRF\r");
  try {
    FileMenu(t.ed);
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(message_text(t), "\"A:/big.BRF\" 頁があふれます");
  // Both old lines are still there, which they would not be if the store had been emptied before
  // the new book was measured.
  EXPECT_EQ(dump_document(t.ed), (std::vector<std::string>{"OLD", "BOOK", " "}));
  EXPECT_EQ(t.ed.settings.read_only, 0);
  EXPECT_EQ(document_problems(t.ed), "");
}

TEST(BrailleImport, AtTheSaveQuestionEscapeKeepsTheBook) {
  Importer t;
  t.ed.doc.document_modified = true;
  t.dos.put_file("book.BRF", book_bytes(sample_book(), BookFormat::brf, "book"));
  // The first Esc answers the save question, the second leaves the menu. No file name is ever
  // asked for.
  type_keys(t, "i\x1b\x1b");
  FileMenu(t.ed);
  EXPECT_EQ(dump_document(t.ed)[0], "OLD");
  EXPECT_TRUE(t.ed.doc.document_modified);
}

TEST(BrailleImport, ANameOnTheCommandLineImportsTheFile) {
  FileEditor t;
  t.dos.put_file("Book.pef", book_bytes(sample_book(), BookFormat::pef, "book"));
  ASSERT_TRUE(names_braille_import("BOOK.PEF"));
  EXPECT_FALSE(names_braille_import("BOOK.TVO"));
  // The name differs in case from Book.pef on disk and is still found; the document's name follows
  // the spelling given here.
  EXPECT_TRUE(select_import_file(t.ed, "book.pef"));
  EXPECT_TRUE(t.ed.shell.document_loaded);
  EXPECT_EQ(dump_document(t.ed)[1], "ABC DEF");
  EXPECT_EQ(t.ed.catalog.title, "TITLE");
  EXPECT_EQ(t.ed.doc.document_name, "A:/book.tvo");
}

}  // namespace
}  // namespace tevo::test

namespace tevo::test {
namespace {

// Every fault a reader or writer can find has its own words in the three forms.
TEST(BrailleFileMessages, EveryFaultHasItsOwnTextInEachForm) {
  std::vector<std::string> seen;
  // Relies on bad_header being the last fault and on the values running from 0 without gaps; a
  // fault added after it would go untested.
  for (int f = 0; f <= static_cast<int>(FormatFault::bad_header); ++f) {
    const Message m = format_error_message({0, 0, "", static_cast<FormatFault>(f)},
                                           sj("取込めません"), sj("ﾄﾘｺﾒﾏｾ*ﾝ"));
    SCOPED_TRACE(m.display);
    const std::string text = m.display.substr(sj("取込めません").size());
    // What follows the prefix begins with a blank, so a length of 1 would mean a fault with no
    // words.
    EXPECT_GT(text.size(), 1u);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0);
    seen.push_back(text);
    ASSERT_EQ(m.spoken.parts.size(), 1u);
    EXPECT_EQ(m.plain, without_marks(m.spoken.parts[0]));
    // Half-width kana only: no lead byte of a double-byte character.
    for (const char c : m.plain) {
      // Where char is signed, bytes from 0x80 up are negative and would slip past both
      // comparisons.
      const auto b = static_cast<unsigned char>(c);
      EXPECT_FALSE((b >= 0x81 && b <= 0x9F) || b >= 0xE0) << m.plain;
    }
  }
}

}  // namespace
}  // namespace tevo::test
