#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/ask_file_name.h"
#include "files/file_listing.h"
#include "files/file_selector.h"
#include "files/filer_fixture.h"
#include "support/scripted_keyboard.h"

namespace tevo {
namespace {

using test::FilerFixture;

// A directory of twelve books f01.tvo .. f12.tvo and sub/ beside them (holding d.tvo and
// deep/): the grid holds <sub> and f01..f04 in its first row, f05..f09 in the second,
// f10..f12 in the third.
struct GridFixture : FilerFixture {
  GridFixture() {
    for (auto name : {"book.tvo", "BOOK.NAB", "Other.TVO", "x.tvo", "sub/inner.tvo"})
      std::filesystem::remove(root + "/" + name);
    std::filesystem::remove(root + "/" + std::string(kLongName));
    for (int i = 1; i <= 12; ++i) write(format("f%02d.tvo", i), "x");
    write("sub/d.tvo", "x");
    write("sub/deep/e.tvo", "x");
  }
  static std::string format(const char* f, int i) {
    char b[16];
    std::snprintf(b, sizeof b, f, i);
    return b;
  }
  // Lists `typed` and runs the selector on it with the keys; answers the path chosen, or "-"
  // when the selector was cancelled.
  std::string choose(const std::string& typed, std::string_view keys) {
    std::string path = typed;
    list_files(ed, path, FilePurpose::editing);
    type(keys);
    return run_filer(ed, path, FilePurpose::editing) == 1 ? path : "-";
  }
};

TEST(FilerKeys, MoveTheCursorAndChoose) {
  struct Case {
    std::string typed, keys, chosen;
  } cases[] = {
      {"f*", "\r", "A:/f01.tvo"},  // the cursor starts on the first file
      {"*", "\x1c\x1c\x1c\x1c\r", "A:/f05.tvo"},
      {"*", "\x04\x04\x04\x04\r", "A:/f05.tvo"},  // CTRL+D is right too
      {"*", "\xF2\xF2\xF1\r", "A:/f02.tvo"},      // the notetaker's right and left
      {"*", "\x1d\x1d\r", "A:/f12.tvo"},          // left past the first entry: the last
      {"*", "\x13\x13\r", "A:/f12.tvo"},
      {"*", "\x1f\x1f\r", "A:/f11.tvo"},
      {"*", "\x1f\x1f\x1f\r", "A:/f01.tvo"},  // down past the last row: row 0
      {"*", "\x18\x18\r", "A:/f11.tvo"},
      {"*", "\x1e\r", "A:/f11.tvo"},              // up from row 0: the last row
      {"*", "\x1c\x1c\x1c\x1e\r", "A:/f09.tvo"},  // ... or the row above it
      {"*", "\x05\r", "A:/f11.tvo"},
      {"*", std::string(13, '\x1c') + "\r", "A:/f01.tvo"},  // right wraps
      {"*", "\x1b", "-"},
      {"*", "\x1d\r\r", "A:/sub/d.tvo"},  // RETURN on a directory lists it: <..>, <deep>, d.tvo
      {"sub", "\x08\r", "A:/f01.tvo"},    // BS: the parent
      {"sub/deep", "\x08\x08\x08\r", "A:/f01.tvo"},  // never above the drive's root
      {"sub/deep", "\\\r", "A:/f01.tvo"},            // "\": the root
      {"*", "\t\x1b\x1c\r", "A:/f02.tvo"},           // TAB, ESC: the cursor stays
      {"*", "d\x1b\r", "A:/f01.tvo"},                // D as TAB
      {"*", "\t\r\x1c\r", "A:/f02.tvo"},             // a new drive: the listing starts again
      {"*", " *\x1c\r", "A:/f02.tvo"},               // marking keys do nothing without marking
      {"*", "7x\r", "A:/f01.tvo"},
      {"sub", "\x95\x5c\r", "A:/sub/d.tvo"},  // 表 ends in the byte of "\": no key here
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed + " " + c.keys);
    GridFixture t;
    EXPECT_EQ(t.choose(c.typed, c.keys), c.chosen);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

std::string marks(const Editor& ed) {
  std::string m;
  for (const auto& e : ed.filer.list.entries)
    m += e.state == EntryState::directory ? 'd' : e.state == EntryState::marked ? '*' : '.';
  return m;
}

TEST(FilerKeys, MarkFilesWhenTheCallerAllowsIt) {
  struct Case {
    bool marking;
    std::string keys, marks;
  } cases[] = {
      {true, " \x1c \x1b", "d**.........."}, {true, "  \x1b", "d............"},  // SPACE toggles
      {true, "\x1d \x1b", "d............"},  // nothing on a directory
      {true, " *\x1b", "d.***********"},     // "*" toggles every file
      {true, " **\x1b", "d*..........."},    // twice puts the marks back
      {true, "\xEC\x1b", "d************"},   // HOME CLR as "*"
      {false, " *\x1b", "d............"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    GridFixture t;
    t.ed.filer.marking_enabled = c.marking;
    EXPECT_EQ(t.choose("*", c.keys), "-");
    EXPECT_EQ(marks(t.ed), c.marks);
  }
}

TEST(FilerScreen, DrawsTheGridWithItsHeaderAndFooter) {
  GridFixture t;
  t.ed.filer.marking_enabled = true;
  std::string path = "*";
  list_files(t.ed, path, FilePurpose::deletion);
  t.type(" \x1c");
  EXPECT_THROW(run_filer(t.ed, path, FilePurpose::deletion), test::ScriptExhausted);
  EXPECT_EQ(t.row(0, 0, 24), "== 削除 == <<A:/>> =====");
  EXPECT_EQ(t.row(1, 2, 32), " <sub>          *f01     .tvo ");
  EXPECT_EQ(t.row(3, 2, 50), " f10     .tvo    f11     .tvo    f12     .tvo   ");
  EXPECT_EQ(t.row(4, 0, 48), "== [TAB]:ドライブ変更 [HELP]or[1]-[6]:目録表示 =");
  EXPECT_EQ(t.row(4, 55, 78), " [*]全指定 [SPACE]反転 ");
  EXPECT_EQ(t.screen.at(0, 0).attribute, 0x61);   // deletion is drawn in magenta
  EXPECT_EQ(t.screen.at(1, 35).attribute, 0xC5);  // f02 under the cursor
  EXPECT_NE(t.screen.at(1, 19).attribute, 0xC5);
}

TEST(FilerScreen, WithSpeechOrBeepsTheEntryIsNamedOnTheMessageLine) {
  struct Case {
    int speech_device, beeps;
    std::string message;
  } cases[] = {
      {1, 0, "選択 *f01     .tvo "},
      {0, 1, "選択 *f01     .tvo "},
      {0, 0, "                   "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    GridFixture t;
    t.ed.settings.speech_device = c.speech_device;
    t.ed.settings.beep_on_messages = c.beeps;
    t.ed.settings.notetaker_link = 1;
    t.ed.filer.marking_enabled = true;
    std::string path = "*";
    list_files(t.ed, path, FilePurpose::deletion);
    t.type(" ");  // f01 marked
    EXPECT_THROW(run_filer(t.ed, path, FilePurpose::deletion), test::ScriptExhausted);
    EXPECT_EQ(t.row(23, 0, 19), c.message);
  }
}

TEST(FilerScreen, ParentEntryIsNamedInWords) {
  GridFixture t;
  std::string path = "sub";
  list_files(t.ed, path, FilePurpose::editing);
  t.type("\x1b");
  run_filer(t.ed, path, FilePurpose::editing);
  EXPECT_EQ(t.row(0, 0, 26), "== 編集 == <<A:/sub>> ====");
  EXPECT_EQ(t.row(1, 2, 48), " <親ﾃﾞｨﾚｸﾄﾘ>     <deep>          d       .tvo ");
}

TEST(FilerScreen, ALongDirectoryShowsItsEndInTheHeader) {
  GridFixture t;
  const std::string dir = "sub/" + std::string(90, 'd');
  t.write(dir + "/e.tvo", "x");
  std::string path = dir;
  list_files(t.ed, path, FilePurpose::editing);
  EXPECT_EQ(t.ed.filer.directory_text, "A:/" + dir);  // kept whole
  t.type("\r");
  EXPECT_EQ(run_filer(t.ed, path, FilePurpose::editing), 1);
  EXPECT_EQ(path, "A:/" + dir + "/e.tvo");
  const std::string header = t.row(0);
  EXPECT_EQ(header.substr(0, 18), "== 編集 == <<...");
  EXPECT_EQ(header.substr(header.size() - 8), "ddd>> ==");
}

TEST(FilerScreen, RollKeysShowTheOtherScreensOfALongDirectory) {
  struct Case {
    std::string keys, chosen;
    int beeps;
  } cases[] = {
      {"\xEA\r", "A:/f10.tvo", 0},              // ROLL UP: the next screen
      {"\xEA\x1c\x1c\x1c\r", "A:/f10.tvo", 0},  // moves wrap inside the screen shown
      {"\xEA\xEB\r", "-", 0},                   // ROLL DOWN: back (the cursor on <sub>)
      {"\xEA\xEA\r", "A:/f10.tvo", 1},          // there is no third screen
      {"\xEB\r", "A:/f01.tvo", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    GridFixture t;
    t.ed.settings.text_rows = 2;  // ten entries a screen
    std::string path = "*";
    list_files(t.ed, path, FilePurpose::editing);
    t.type(c.keys);
    if (c.chosen == "-") t.type("\x1b");
    const int r = run_filer(t.ed, path, FilePurpose::editing);
    EXPECT_EQ(r == 1 ? path : "-", c.chosen);
    EXPECT_EQ(t.speaker.beeps(), c.beeps);
  }
}

TEST(FileNamePrompt, ResolvesWhatIsTyped) {
  const std::string long_name(FilerFixture::kLongName);
  struct Case {
    std::string keys;
    int result;
    std::string name;
    bool selector_shown;
  } cases[] = {
      {"book\r\r", 1, "A:/book.tvo", true},  // two matches: the selector, .TVO first
      {"book\r\x1c\r", 1, "A:/BOOK.NAB", true},
      {"other\r", 1, "A:/Other.TVO", false},
      {"*.XYZ\rx\x1b", 0, "", false},  // nothing found: the prompt again
      {"sub\r\r", 1, "A:/sub/inner.tvo", true},
      {"newbook\r", 1, "A:/newbook", false},  // a new name is taken as typed
      {"a_long_book_name_of_many_words\r", 1, "A:/" + long_name, false},
      {"*\r\r", 1, "A:/" + long_name, true},
      {"book\r\x1b\x1b", 0, "", true},  // ESC in the selector: the prompt again
      {"  other   \r", 1, "A:/Other.TVO", false},
      {"\x1b", 0, "", false},
      {"\t\x1b\x1b", 0, "", false},  // TAB: the drive selection; ESC there: the prompt
      {"other\t\r", 1, "A:/Other.TVO", false},
      // Up and Down end the edit too: the prompt is announced again and the edit goes on
      {"oth\x1e"
       "er\r",
       1, "A:/Other.TVO", false},
      {"oth\x1f\x1f"
       "er\r",
       1, "A:/Other.TVO", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    FilerFixture t;
    t.type(c.keys);
    std::string name;
    EXPECT_EQ(ask_file_name(t.ed, name, FilePurpose::editing), c.result);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(t.row(0).find("==") != std::string::npos, c.selector_shown);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(FileNamePrompt, ADirectoryOfSubdirectoriesAloneCanBeWalked) {
  // shelf/ holds no book, only old/ with b.tvo.
  struct Case {
    std::string directory, keys;
    int result;
    std::string name;
  } cases[] = {
      {"/", "shelf/*\r\x1c\r\r", 1, "A:/shelf/old/b.tvo"},  // <..> <old>, then old's b.tvo
      {"/", "shelf/*.*\r\x1c\r\r", 1, "A:/shelf/old/b.tvo"},
      {"/", "shelf\r\x1c\r\r", 1, "A:/shelf/old/b.tvo"},
      {"/shelf", "*\r\x1c\r\r", 1, "A:/shelf/old/b.tvo"},
      {"/shelf", "\r\x1c\r\r", 1, "A:/shelf/old/b.tvo"},    // nothing typed
      {"/shelf", "\t\r\x1c\r\r", 1, "A:/shelf/old/b.tvo"},  // the drive chosen with TAB
      {"/", "shelf/*.XYZ\rx\x1b", 0, ""},                   // a pattern for some files: none found
      {"/", "shelf/b*\rx\x1b", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    FilerFixture t;
    t.write("shelf/old/b.tvo", "x");
    ASSERT_EQ(t.dos.change_directory("A:" + c.directory), 0);
    t.type(c.keys);
    std::string name;
    EXPECT_EQ(ask_file_name(t.ed, name, FilePurpose::editing), c.result);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(FileNamePrompt, NothingFoundIsReportedAndTheDirectoryKept) {
  FilerFixture t;
  std::string path = "sub/*.XYZ";
  t.type("x");
  EXPECT_EQ(resolve_file_name(t.ed, path, FilePurpose::editing), 0);
  EXPECT_EQ(t.row(23, 0, 24), "ファイルが見つかりません");
  EXPECT_EQ(t.dos.current_directory(0), "/");  // back where the resolution began
  path = "sub/inner";
  EXPECT_EQ(resolve_file_name(t.ed, path, FilePurpose::editing), 1);
  EXPECT_EQ(path, "A:/sub/inner.tvo");
  EXPECT_EQ(t.dos.current_directory(0), "/sub");  // a chosen file's directory stays current
}

TEST(FileNamePrompt, ShowsTheLabelAndTheStartUpHint) {
  FilerFixture t;
  t.ed.shell.starting_up = true;
  t.type("\x1b");
  std::string name = "draft";
  ask_file_name(t.ed, name, FilePurpose::insertion);
  EXPECT_EQ(t.row(22, 0, 14), "[ESC]:環境設定");
  EXPECT_EQ(t.row(23, 0, 22), "差込ファイル名：draft ");
}

}  // namespace
}  // namespace tevo
