#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "commands/command_table.h"
#include "commands/handlers.h"
#include "platform/cp932.h"
#include "platform/keyboard.h"
#include "support/file_test_support.h"
#include "ui/key_definitions.h"

namespace tevo::test {
namespace {

constexpr int kLabelRow = 24;
const std::string kMenu =
    "S)保管 O)新規 R)差込 W)書出 K)ｶﾅ B)BRF I)取込 M)目録 C)削除 E)DOS P)印刷 Q)終了";

// The document name matters to the tests: the save question quotes it, and the saved bytes are
// looked up under it.
struct Menu : FileEditor {
  Menu() {
    build_document(ed, {"TEXT"});
    ed.doc.document_name = "book.tvo";
    PrepareKeyDefinitions(ed);
    InstallKeyDefinitions(ed);
  }
  // Counts from 1, so 1 adds nothing to the F1 scan code and 10 adds 9. This relies on the codes
  // of F1 to F10 being consecutive.
  void function_key(int n) { keyboard.tap(static_cast<uint8_t>(platform::scan::f1 + n - 1), 1000); }
};

TEST(FileMenu, ShowsItsLineAndLabelsAndGivesThePlainLabelsBack) {
  Menu t;
  try {
    // No key is queued, so the menu draws itself and throws at its first read, leaving its line
    // and labels on the screen to be checked.
    FileMenu(t.ed);
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(message_text(t), kMenu);
  const std::string labels = screen_row(t.screen, kLabelRow);
  EXPECT_NE(labels.find("保管"), std::string::npos);
  EXPECT_NE(labels.find("ｶﾅ書出"), std::string::npos);
  EXPECT_NE(labels.find("MS-DOS"), std::string::npos);

  // A second editor leaves by ESC, the normal way out, after which the menu's labels must be gone
  // from the row.
  Menu u;
  type_keys(u, "\x1b");
  FileMenu(u.ed);
  EXPECT_EQ(screen_row(u.screen, kLabelRow).find("MS-DOS"), std::string::npos);
}

TEST(FileMenu, SaveByLetterKanaOrF1AndTheMenuStaysForTheNextKey) {
  for (int way = 0; way < 3; ++way) {
    Menu t;
    if (way == 0) type_keys(t, "s");
    if (way == 1) type_keys(t, "\xC4");  // ﾄ, the S key in kana shift
    if (way == 2) t.function_key(1);
    type_keys(t, "y");
    // The menu is still open after the save, so it takes this ESC to end it. If the save closed
    // the menu, the ESC would stay pending and the last check would fail.
    type_keys(t, "\x1b");
    FileMenu(t.ed);
    EXPECT_EQ(t.dos.file("book.tvo"), data_file(1, {"TEXT"})) << way;
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(FileMenu, EachKeyLeavesOrStaysAsItsEntrySays) {
  struct Case {
    const char* what;
    std::string keys;  // every key must be used, and the menu must have ended after them
    bool quit;
    int cell_grid;
  } cases[] = {
      {"ESC leaves", "\x1b", false, 2},
      {"unknown keys are ignored", "j9\x1b", false, 2},
      {"quit confirmed", "qy", true, 2},
      {"quit refused: menu again", "qn\x1b", false, 2},
      {"quit by kana", "\xC0y", true, 2},
      {"cell grid, then menu again", "__\x1b", false, 1},
      {"the conversion leaves", "x\x1b", false, 2},
      {"input level keeps reading", "a\x1b", false, 2},
      {"help keeps reading", "+\x1b", false, 2},
      {"open abandoned: menu again", "o\x1b\x1b", false, 2},
      {"write-out abandoned: menu again", "w\x1b\x1b", false, 2},
      {"the print menu, left with ESC, leaves", "p\x1b", false, 2},
      {"the shell prompt, left with ESC, leaves", "e\x1b", false, 2},
      {"the catalog form, left unchanged with ESC, leaves", "m\x1b\x1b", false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Menu t;
    type_keys(t, c.keys);
    FileMenu(t.ed);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
    EXPECT_EQ(t.ed.shell.quit_requested, c.quit);
    EXPECT_EQ(t.ed.settings.cell_grid, c.cell_grid);
  }
}

// What follows one key of the menu: the message line when the next key is asked for, or
// "<left>" when the menu ended without asking.
std::string after_key(const std::function<void(Menu&)>& press) {
  Menu t;
  press(t);
  try {
    // Only the key under test is queued, so running out means that something, a prompt or the menu
    // itself, is waiting for the next key.
    FileMenu(t.ed);
  } catch (const ScriptExhausted&) {
    return message_text(t);
  }
  return "<left>";
}

TEST(FileMenu, TheLetterTheKanaAndTheFunctionKeyOfAnEntryDoTheSame) {
  struct Case {
    char letter;
    uint8_t kana;
    int function_key;  // 0: none
    std::string after;
  } cases[] = {
      {'S', 0xC4, 1, "\"book.tvo\"で保管しますか？ [Y/N]"},
      {'O', 0xD7, 2, "編集ファイル名："},
      {'R', 0xBD, 3, "差込ファイル名："},
      {'W', 0xC3, 4, "書出ファイル名："},
      {'K', 0xC9, 5, "かなファイル名："},
      {'X', 0xBB, 6, "行数変換 新行数 [22] ESC:中止"},
      {'M', 0xD3, 7, "目録入力 [TAB]:目録複写"},
      {'E', 0xB2, 8, "TEVO A:/>"},
      {'P', 0xBE, 9, "印刷設定をしてください。"},
      {'Q', 0xC0, 10, "編集を終了しますか [Y/N]"},
      {'C', 0xBF, 0, "頁削除"},
      // The level changes and the menu keeps reading; until the level command is built it
      // says it is not available, and the menu still keeps reading.
      {'A', 0xC1, 0,
       command_table[cmd::InputLevelCycle].built ? std::string(kMenu)
                                                 : std::string("この機能はまだ使えません")},
      {'Z', 0, 0, "辞書検索文字："},
      {'+', 0, 0, kMenu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.letter));
    const auto starts_with_after = [&](const std::string& seen) {
      EXPECT_EQ(seen.substr(0, c.after.size()), c.after) << seen;
    };
    starts_with_after(after_key([&](Menu& t) { type_keys(t, std::string(1, c.letter)); }));
    const char small = static_cast<char>(std::tolower(c.letter));
    if (small != c.letter) {
      starts_with_after(after_key([&](Menu& t) { type_keys(t, std::string(1, small)); }));
    }
    if (c.kana != 0) {
      starts_with_after(after_key([&](Menu& t) { type_keys(t, std::string(1, char(c.kana))); }));
    }
    if (c.function_key != 0) {
      starts_with_after(after_key([&](Menu& t) { t.function_key(c.function_key); }));
    }
  }
}

// A file written from the menu stays named on the message line while the menu waits for its
// next key (its labels back, its spoken form given); a sighted user sees the file was written.
TEST(FileMenu, AFileWrittenStaysReportedUnderTheMenu) {
  const struct {
    const char* keys;
    const char* file;
  } cases[] = {
      {"wpart\r\r1\x07\x07\ry", "part.tvo"},
      {"knotes\r\r1\x07\x07\ry", "notes.txt"},
      {"bb\r", "book.BRF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Menu t;
    type_keys(t, c.keys);
    try {
      FileMenu(t.ed);
    } catch (const ScriptExhausted&) {
    }
    EXPECT_FALSE(t.dos.file(c.file).empty());
    const std::string line = message_text(t);
    EXPECT_EQ(line.find("書出しました"), 0U) << line;
    EXPECT_NE(line.find(c.file), std::string::npos) << line;
    EXPECT_NE(screen_row(t.screen, kLabelRow).find("MS-DOS"), std::string::npos);
  }
  // Abandoned, nothing was written: the menu line comes back.
  EXPECT_EQ(after_key([](Menu& t) { type_keys(t, "w\x1b"); }), kMenu);
}

TEST(FileMenu, OpensWithASpeechDeviceThatHasNothingToSay) {
  Menu t;
  t.ed.settings.speech_device = 1;
  type_keys(t, "\x1b");
  FileMenu(t.ed);
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
}

TEST(FileMenu, OpenLeavesOnceAnotherDocumentIsLoaded) {
  Menu t;
  t.dos.put_file("other.tvo", data_file(1, {"OTHER"}));
  t.function_key(2);
  // The name is typed without drive or extension, and the loaded document must carry both. No ESC
  // follows, so a menu that stayed open would run out of keys.
  type_keys(t, "other\r");
  FileMenu(t.ed);
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  EXPECT_EQ(t.ed.doc.document_name, "A:/other.tvo");
  EXPECT_EQ(dump_document(t.ed), (std::vector<std::string>{"OTHER", " "}));
  EXPECT_TRUE(t.ed.shell.document_loaded);
}

TEST(FileMenu, OpenStaysWithAModifiedDocumentWhoseSaveFailed) {
  Menu t;
  // Being modified is what makes opening ask about saving first, which accounts for the first 'y'
  // of the script.
  t.ed.doc.document_modified = true;
  t.dos.put_file("other.tvo", data_file(1, {"OTHER"}));
  t.dos.fail(FaultDos::Call::write, ENOSPC);
  type_keys(t, "oyy\x1b");  // open; save first: yes; the write error; leave the menu
  FileMenu(t.ed);
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  // The old text must still be there and still count as modified, or the failed save would have
  // cost the user the changes.
  EXPECT_EQ(dump_document(t.ed), (std::vector<std::string>{"TEXT", " "}));
  EXPECT_TRUE(t.ed.doc.document_modified);
}

}  // namespace
}  // namespace tevo::test
