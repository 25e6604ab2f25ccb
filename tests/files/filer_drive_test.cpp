#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/ask_file_name.h"
#include "files/drive_check.h"
#include "files/drive_select.h"
#include "files/file_listing.h"
#include "files/file_selector.h"
#include "files/filer_fixture.h"

namespace tevo {
namespace {

using test::FilerFixture;

// Drives A: (the selector's books), B: with one book and C: with nothing at all.
struct DrivesFixture : FilerFixture {
  DrivesFixture() : FilerFixture(3) { std::ofstream(base + "/B/b1.tvo") << "x"; }
};

TEST(SelectDrive, MovesOverTheDrivesAndListsTheOneChosen) {
  using D = DriveChoice;
  struct Case {
    std::string keys;
    DriveChoice result;
    std::string path;
    int beeps;
  } cases[] = {
      {"\x1c\r", D::listed, "B:/*", 0},
      {"b\r", D::listed, "B:/*", 0},             // a letter chooses its drive
      {"\x1c\x1c\x1c\r", D::empty, "C:/*", 1},   // past the last drive: a beep; C: holds nothing
      {"\x1d\r", D::listed, "A:/*", 1},          // before A: a beep
      {"\xF2\xF1\xF2\r", D::listed, "B:/*", 0},  // the notetaker's right and left keys
      {"d\x1b", D::cancelled, "*", 0},           // no drive D:; ESC
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    DrivesFixture t;
    t.type(c.keys);
    std::string path = "*";
    EXPECT_EQ(select_drive(t.ed, path, FilePurpose::editing), c.result);
    EXPECT_EQ(path, c.path);
    EXPECT_EQ(t.speaker.beeps(), c.beeps);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(SelectDrive, ShowsTheDrivesAsWideLettersWithTheCursorReversed) {
  DrivesFixture t;
  t.type("\x1c");
  std::string path = "*";
  EXPECT_THROW(select_drive(t.ed, path, FilePurpose::kana_text), test::ScriptExhausted);
  EXPECT_EQ(t.row(23, 0, 27), "== ドライブ選択  Ａ Ｂ Ｃ =");
  EXPECT_EQ(t.screen.at(23, 0).attribute, 0xA1);  // the kana text's cyan
  EXPECT_EQ(t.screen.at(23, 20).attribute, 0xA1 | platform::attr::reverse);
  EXPECT_EQ(t.screen.at(23, 17).attribute, 0xA1);
}

TEST(SelectDrive, OffersTwentyDrivesAtMost) {
  FilerFixture t(24);
  std::ofstream(t.base + "/T/t.tvo") << "x";
  t.type("u");  // U: is not offered
  std::string path = "*";
  EXPECT_THROW(select_drive(t.ed, path, FilePurpose::editing), test::ScriptExhausted);
  EXPECT_EQ(t.row(23, 74, 80), "Ｔ ===");
  t.type("t\r");
  EXPECT_EQ(select_drive(t.ed, path, FilePurpose::editing), DriveChoice::listed);
  EXPECT_EQ(path, "T:/*");
}

TEST(SelectDrive, ADriveThatIsNotReadyKeepsTheSelectionOpen) {
  DrivesFixture t;
  std::filesystem::remove_all(t.base + "/C");
  t.type(
      "c\r\x1b"
      "b\r");  // C: not ready: give up at its message, then B:
  std::string path = "*";
  EXPECT_EQ(select_drive(t.ed, path, FilePurpose::editing), DriveChoice::listed);
  EXPECT_EQ(path, "B:/*");
}

TEST(SelectDrive, FromThePromptAndTheSelector) {
  struct Case {
    std::string keys;
    int result;
    std::string name;
  } cases[] = {
      {"\t\x1c\r\r", 1, "B:/b1.tvo"},         // TAB in the prompt
      {"*\r\tb\r\r", 1, "B:/b1.tvo"},         // TAB in the selector: B:'s listing
      {"*\rdb\r\r", 1, "B:/b1.tvo"},          // D in the selector
      {"*\r\tc\rx\x1b", 0, ""},               // C: holds nothing: said, and the prompt again
      {"*\r\t\x1b\x1c\r", 1, "A:/book.tvo"},  // ESC: the same listing, the cursor kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    DrivesFixture t;
    t.type(c.keys);
    std::string name;
    EXPECT_EQ(ask_file_name(t.ed, name, FilePurpose::editing), c.result);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(CountDrives, CountsTheLettersUpToTheFirstUnmappedOne) {
  FilerFixture t(4);
  auto roots = FilerFixture::roots(t.base, 4);
  struct Case {
    std::string unmapped;  // the letters left out of the map
    int count;
  } cases[] = {{"", 4}, {"D", 3}, {"C", 2}, {"BCD", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unmapped);
    auto map = roots;
    for (char l : c.unmapped) map[static_cast<size_t>(l - 'A')].clear();
    platform::PosixDos dos(map, false);
    dos.select_drive(0);
    t.ed.platform.dos = &dos;
    t.ed.shell.drive_count = 0;
    count_drives(t.ed);
    EXPECT_EQ(t.ed.shell.drive_count, c.count);
    EXPECT_EQ(dos.current_drive(), 0);  // the current drive stays current
    t.ed.platform.dos = &t.dos;
  }
}

TEST(SavedDirectory, GoesBackWhereItWasWhenThatDriveIsReady) {
  DrivesFixture t;
  ASSERT_EQ(t.dos.change_directory("A:/sub"), 0);
  save_directory(t.ed);
  t.dos.change_directory("A:/");
  t.dos.select_drive(1);
  restore_directory(t.ed);
  EXPECT_EQ(t.dos.current_drive(), 0);
  EXPECT_EQ(t.dos.current_directory(0), "/sub");

  t.dos.select_drive(1);
  save_directory(t.ed);  // B:
  t.dos.select_drive(0);
  std::filesystem::remove_all(t.base + "/B");
  t.type("\x1b");  // B: is not ready: ESC at its message, and nothing changes
  restore_directory(t.ed);
  EXPECT_EQ(t.dos.current_drive(), 0);
  EXPECT_EQ(t.dos.current_directory(0), "/sub");
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
}

}  // namespace
}  // namespace tevo
