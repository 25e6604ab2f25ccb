/*
 * Exercises the 48 short texts of the editor: calling one by a braille cell, writing it into the
 * document, paging through the list on the screen, and choosing or registering entries from the
 * keyboard. The tests put texts straight into ed.short_texts, run the function and compare the
 * document, screen, beeps or file. Keys have to be queued before ShortTextSelect or
 * ShortTextRegister is called, because both run their own key loop until a key ends it. Entries
 * are numbered from 0, while document columns count from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/handlers.h"
#include "editor/short_text_recall.h"
#include "editor/short_text_screen.h"
#include "platform/cp932.h"
#include "platform/keyboard.h"
#include "support/file_test_support.h"
#include "support/message_capture.h"
#include "ui/key_definitions.h"
#include "ui/screen.h"

namespace tevo::test {
namespace {

// A CP932 text as the screen dump shows it.
std::string utf8(const std::string& cp932) {
  return cp932_to_utf8(cp932).value_or("?");
}

namespace sc = platform::scan;
// Pressed alone kF types the cell A, and both keys together type B; the register tests rely on
// this for their expected texts.
constexpr uint8_t kF = 0x20, kD = 0x1F;  // dots 1 and 2 of the six keys

// One byte stands for an entry, both as a key and at the start of its line in the file: entry 0 is
// 0xB0, entry 16 is 0xC0 and entry 47 is 0xDF. It is a raw CP932 byte, so it has to go through
// utf8() before it is compared with a screen row, but not when it is compared with file contents.
std::string key(int entry) {
  return std::string(1, static_cast<char>(0xB0 + entry));
}

// The short text file is only named here, not created, so a test that finds TEVO.TDF afterwards
// knows that the tested code wrote it.
struct ShortTextEditor : FileEditor {
  explicit ShortTextEditor(const std::vector<std::string>& lines = {"ABCD"}) {
    // No page-number line: the text starts on line 1.
    ed.settings.page_lines_on = false;
    build_document(ed, lines);
    ed.doc.document_name = "book.tvo";
    ed.settings.program_dir = dos.host("");
    ed.settings.short_text_file = dos.host("TEVO.TDF");
    PrepareKeyDefinitions(ed);
    InstallKeyDefinitions(ed);
    ed.settings.start_line = 1;
    first_draw(ed, true);
  }
  std::vector<std::string> document() const { return dump_document(ed); }
  void at_column(int column) { ed.doc.cursor_column = column; }
};

TEST(ShortTextCall, ACellCallsTheTextOfItsKatakanaKey) {
  // The entry is the key minus 0xB0, so ] with key 0xBE inserts text 14. A key is returned even
  // where no entry belongs to it: 1 gives 0xAF, one below the first entry, and the document stays
  // as it was.
  struct Case {
    const char* what;
    uint16_t cell;
    uint8_t key;
    const char* line;  // the line after the call, in insert mode at column 1
  } cases[] = {
      {"the long-vowel cell 3 calls entry 0", '3', 0xB0, "<0>ABCD"},
      {"B (ｲ) calls entry 2", 'B', 0xB2, "<2>ABCD"},
      {"] (ｾ) calls entry 46 - 32", ']', 0xBE, "<14>ABCD"},
      {", (ﾟ) calls the 48th entry", ',', 0xDF, "<47>ABCD"},
      {"# is no katakana: nothing", '#', '#', "ABCD"},
      {"1 (ｯ) is below the keys: nothing", '1', 0xAF, "ABCD"},
  };
  for (const auto& c : cases) {
    ShortTextEditor t;
    // Each text spells its own number, so the document line shows which entry was inserted.
    for (int i = 0; i < kShortTextCount; ++i) {
      t.ed.short_texts.texts[i] = "<" + std::to_string(i) + ">";
    }
    EXPECT_EQ(short_text_by_cell(t.ed, c.cell, true), c.key) << c.what;
    EXPECT_EQ(t.document().front(), c.line) << c.what;
    EXPECT_EQ(t.speaker.beeps(), 0) << c.what;
  }
}

TEST(ShortTextCall, AValueThatIsNoCellIsRefusedWithTheErrorSignal) {
  // Unlike # above, which is a cell without an entry and stays quiet, these values are not cells
  // at all: the result is 0 and the speaker beeps three times.
  for (uint16_t value : {uint16_t{0x1F}, uint16_t{0x60}, uint16_t{0x91}, uint16_t{0x0D05}}) {
    ShortTextEditor t;
    for (auto& text : t.ed.short_texts.texts) text = "ZZ";
    EXPECT_EQ(short_text_by_cell(t.ed, value, true), 0) << value;
    EXPECT_EQ(t.document().front(), "ABCD") << value;
    EXPECT_EQ(t.speaker.beeps(), 3) << value;
  }
}

TEST(ShortTextRecall, InsertsOrOverwritesAtTheCursorAndNothingIsLostAtTheLineEnd) {
  struct Case {
    const char* what;
    bool insert;
    bool word_wrap;
    int column;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"insert", true, true, 2, "XY", {"AXYBCD", " "}},
      {"overwrite", false, true, 2, "XY", {"AXYD", " "}},
      {"overwrite past the end", false, true, 4, "XYZ", {"ABCXYZ", " "}},
      // 28 cells on the line, 32 more: the rest goes on at the start of the next line.
      {"longer than the room, wrapped",
       true,
       true,
       29,
       std::string(16, 'K') + " " + std::string(15, 'L'),
       {std::string(28, 'A') + std::string(4, 'K'),
        std::string(12, 'K') + " " + std::string(15, 'L'), " "}},
      {"longer than the room, no word wrap",
       true,
       false,
       29,
       std::string(32, 'M'),
       {std::string(28, 'A') + std::string(4, 'M'), std::string(28, 'M'), " "}},
  };
  for (const auto& c : cases) {
    // The column also selects the starting text. Column 29 is the first free cell after 28 A,
    // which leaves 4 of the 32 cells: 4 K fill the line, and 12 K, the blank and 15 L make 28
    // cells on the next one.
    ShortTextEditor t({c.column > 5 ? std::string(28, 'A') : "ABCD"});
    t.ed.settings.insert_mode = c.insert;
    t.ed.settings.word_wrap = c.word_wrap;
    t.ed.short_texts.texts[5] = c.text;
    t.at_column(c.column);
    recall_short_text(t.ed, 5);
    EXPECT_EQ(t.document(), c.lines) << c.what;
    // Display output has to be enabled when the recall returns, in the wrapped cases too.
    EXPECT_TRUE(t.ed.screen.display_enabled);
  }
}

TEST(ShortTextScreen, ArrowsAndPageKeysWrapAroundTheThreePages) {
  // Steps of 16 wrap around the 48 entries: 5 back by 16 is -11, which becomes 37, and 37 forward
  // by 16 is 53, which becomes 5.
  struct Case {
    uint8_t key;
    int from, to;
    // True where the move ends on another page, which is then drawn. From 20 to 19 the page stays
    // the same, since both lie in entries 16 to 31.
    bool page_shown;
  } cases[] = {
      {0x1E, 0, 47, true},   {0x05, 0, 47, true},  {0x1F, 47, 0, true}, {0x18, 47, 0, true},
      {0x1E, 20, 19, false}, {0x1F, 15, 16, true}, {0xEB, 5, 37, true}, {0x12, 5, 37, true},
      {0xEA, 37, 5, true},   {0x03, 37, 5, true},  {0xEA, 5, 21, true}, {0x20, 5, 21, true},
      {0x41, 9, 9, false},
  };
  for (const auto& c : cases) {
    ShortTextEditor t;
    t.ed.short_texts.texts[c.to] = "@";
    int index = c.from;
    // On an emptied screen the marker can be found only if the key itself caused the page to be
    // drawn.
    t.screen.clear();
    EXPECT_FALSE(short_text_key(t.ed, c.key, index, nullptr));
    EXPECT_EQ(index, c.to) << int(c.key) << " from " << c.from;
    const std::string marker = std::string("   ") + key(c.to) + ": ";
    // The header takes row 1, so an entry stands two rows below its place in the page: entry 37 is
    // on row 37 % 16 + 2 = 7.
    const bool shown = screen_row(t.screen, c.to % 16 + 2).find(utf8(marker)) != std::string::npos;
    EXPECT_EQ(shown, c.page_shown) << int(c.key) << " from " << c.from;
  }
}

TEST(ShortTextScreen, PagesShowTheirSixteenEntriesHeaderAndFile) {
  ShortTextEditor t;
  t.ed.short_texts.texts[16] = "AB";
  t.ed.short_texts.texts[31] = "C";
  // Pages count from 1, so page 2 holds entries 16 to 31 on rows 2 to 17. The last argument picks
  // the registration heading when true and the call heading when false.
  show_short_text_page(t.ed, 2, true);
  EXPECT_NE(screen_row(t.screen, 1).find("<<短文登録>>"), std::string::npos);
  EXPECT_EQ(screen_row(t.screen, 2), utf8("   " + key(16) + ": ") + "⠁⠃");
  EXPECT_EQ(screen_row(t.screen, 17), utf8("   " + key(31) + ": ") + "⠉");
  const std::string footer = screen_row(t.screen, 18);
  EXPECT_NE(footer.find("[TAB] 短文ﾌｧｲﾙ変更"), std::string::npos);
  EXPECT_NE(footer.find("TEVO.TDF"), std::string::npos);
  EXPECT_EQ(attribute_runs(t.screen, 1), "C1x80");

  // The mirror orientation: right-aligned, right to left, the key on the right.
  t.ed.settings.reversed_view = false;
  show_short_text_page(t.ed, 2, false);
  EXPECT_NE(screen_row(t.screen, 1).find("［短文呼出］"), std::string::npos);
  EXPECT_EQ(screen_row(t.screen, 2), std::string(68, ' ') + "⠃⠁" + utf8(" :" + key(16)));
}

TEST(ShortTextSelect, AKeyOrTheCursorAndReturnRecallsInInsertAndOverwriteMode) {
  // The letter a is turned into the kana byte 0xC1, and 0xC1 - 0xB0 = 17. In overwrite mode the
  // three characters of <2> replace BCD, which leaves A<2>.
  struct Case {
    const char* what;
    std::string keys;
    bool insert;
    const char* line;
  } cases[] = {
      {"A without kana shift is ﾁ", "a", true, "A<17>BCD"},
      {"\\ is the long-vowel key: entry 0", "\\", true, "A<0>BCD"},
      {"a kana key", "\xB2", false, "A<2>"},
      {"down twice and RETURN", "\x1f\x1f\r", true, "A<2>BCD"},
      {"ESC: nothing", "\x1b", true, "ABCD"},
      {"unlisted keys wait", "!\x7f\x1b", true, "ABCD"},
  };
  for (const auto& c : cases) {
    ShortTextEditor t;
    for (int i = 0; i < kShortTextCount; ++i)
      t.ed.short_texts.texts[i] = "<" + std::to_string(i) + ">";
    t.ed.settings.insert_mode = c.insert;
    t.at_column(2);
    type_keys(t, c.keys);
    ShortTextSelect(t.ed);
    // Nothing may be left in the queue: the selection has to go on reading up to the last key of
    // the case.
    EXPECT_EQ(t.keyboard.pending_steps(), 0u) << c.what;
    EXPECT_EQ(t.document().front(), c.line) << c.what;
  }
  ShortTextEditor ink;
  ink.ed.settings.ink_only_view = true;
  ShortTextSelect(ink.ed);  // refused silently: no key is read
  EXPECT_EQ(ink.document().front(), "ABCD");
}

TEST(ShortTextRegister, ReturnOrAnArrowStoresEscKeepsAndLeavingWritesTheFile) {
  ShortTextEditor t;
  t.ed.short_texts.texts[1] = "OLD";
  // Entry 0 typed in the braille field and stored by RETURN; Up to the 48th entry, typed,
  // stored by Down; Down again from entry 0 to entry 1, typed over and left with ESC.
  t.keyboard.chord({kF}, 40).chord({kF, kD}, 40).tap(sc::ret, 40).tap(sc::up, 40);
  // RETURN stores entry 0 but stays on it, so the Up before this chord wraps to entry 47.
  t.keyboard.chord({kF, kD}, 40).tap(sc::down, 40).tap(sc::down, 40);
  t.keyboard.chord({kF}, 40).tap(sc::esc, 40);
  ShortTextRegister(t.ed);
  EXPECT_LE(t.keyboard.pending_steps(), 1u);  // at most the release of the last key
  EXPECT_EQ(t.ed.short_texts.texts[0], "AB");
  EXPECT_EQ(t.ed.short_texts.texts[47], "B");
  EXPECT_EQ(t.ed.short_texts.texts[1], "OLD");
  // The position outlives the registration: 0, up to 47, down to 0, down to 1.
  EXPECT_EQ(t.ed.short_texts.register_index, 1);
  // A line of the file is the key byte, a blank, the text and CR LF. Entry 1 is written as well,
  // although its text did not change.
  const std::string file = t.dos.file("TEVO.TDF");
  EXPECT_NE(file.find(key(0) + " AB\r\n"), std::string::npos);
  EXPECT_NE(file.find(key(1) + " OLD\r\n"), std::string::npos);
  EXPECT_NE(file.find(key(47) + " B\r\n"), std::string::npos);
  EXPECT_FALSE(t.ed.short_texts.changed);

  // Nothing changed: nothing written.
  ShortTextEditor u;
  u.keyboard.tap(sc::esc, 40);
  ShortTextRegister(u.ed);
  // The fixture does not create the file, so its absence shows that leaving with ESC alone wrote
  // nothing.
  EXPECT_EQ(u.dos.file("TEVO.TDF"), "<missing>");
}

TEST(ShortTextRegister, AFullEntryTakesNoMoreCells) {
  ShortTextEditor t;
  t.ed.short_texts.texts[0] = std::string(32, 'A');
  // The entry already holds 32 cells, so the B is not taken and RETURN stores the same text again.
  t.keyboard.chord({kF, kD}, 40).tap(sc::ret, 40).tap(sc::esc, 40);
  ShortTextRegister(t.ed);
  EXPECT_EQ(t.ed.short_texts.texts[0], std::string(32, 'A'));
  EXPECT_FALSE(t.ed.short_texts.changed);
}

TEST(ShortTextRegister, TabWritesTheChangedTextsBeforeAnotherFileIsRead) {
  ShortTextEditor t;
  t.dos.put_file("OTHER.TDF", key(0) + " OT\r\n");
  // Entry 0 typed and stored, then TAB to the file OTHER, then ESC.
  t.keyboard.chord({kF}, 40).tap(sc::ret, 40).tap(sc::tab, 40);
  // The name is typed without an extension; the setting checked at the end contains OTHER.TDF.
  t.keyboard.console_text("OTHER\r", 1000);
  t.keyboard.tap(sc::esc, 1000);
  ShortTextRegister(t.ed);
  EXPECT_LE(t.keyboard.pending_steps(), 1u);  // at most the release of the last key
  // Reading OTHER.TDF replaces entry 0 in memory with OT, so the typed A survives only because
  // TEVO.TDF was written first.
  EXPECT_NE(t.dos.file("TEVO.TDF").find(key(0) + " A\r\n"), std::string::npos);
  EXPECT_EQ(t.ed.short_texts.texts[0], "OT");
  EXPECT_NE(t.ed.settings.short_text_file.find("OTHER.TDF"), std::string::npos);
}

}  // namespace
}  // namespace tevo::test
