#include <gtest/gtest.h>

#include <string>

#include "files/file_listing.h"
#include "files/file_selector.h"
#include "platform/cp932.h"

namespace tevo {
namespace {

TEST(FilerGrid, CursorMovesWrapAroundTheGrid) {
  using A = FilerAction;
  struct Case {
    A action;
    int from, count, to;
  } cases[] = {
      {A::right, 0, 12, 1},  {A::right, 4, 12, 5},  // past column 4: the next row
      {A::right, 11, 12, 0},                        // past the last entry: the first
      {A::left, 5, 12, 4},   {A::left, 0, 12, 11}, {A::left, 0, 1, 0},
      {A::down, 1, 12, 6},   {A::down, 6, 12, 11},  // same column, one row down
      {A::down, 8, 12, 3},                          // no entry below: row 0 of the column
      {A::down, 11, 12, 1},  {A::down, 2, 3, 2},   {A::up, 6, 12, 1},
      {A::up, 1, 12, 11},                       // above row 0: the last row
      {A::up, 3, 12, 8},                        // the last row has nothing in column 3
      {A::up, 3, 4, 3},      {A::up, 0, 5, 0},  // a single row stays where it is
      {A::enter, 7, 12, 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(filer_move(c.action, c.from, c.count), c.to)
        << static_cast<int>(c.action) << " from " << c.from << " of " << c.count;
  }
  EXPECT_EQ(filer_entry_row(0), 1);
  EXPECT_EQ(filer_entry_column(0), 2);
  EXPECT_EQ(filer_entry_row(7), 2);
  EXPECT_EQ(filer_entry_column(7), 34);
}

TEST(FilerKeys, EveryKeyOfTheSelectorHasItsAction) {
  using A = FilerAction;
  const std::pair<uint8_t, A> keys[] = {
      {0x1C, A::right},
      {0x04, A::right},
      {0xF2, A::right},
      {0x1D, A::left},
      {0x13, A::left},
      {0xF1, A::left},
      {0x1F, A::down},
      {0x18, A::down},
      {0x1E, A::up},
      {0x05, A::up},
      {0x0D, A::enter},
      {0x08, A::parent},
      {'\\', A::root},
      {0x09, A::drive},
      {'D', A::drive},
      {' ', A::mark},
      {'*', A::mark_all},
      {0xEC, A::mark_all},
      {'1', A::catalog},
      {'6', A::catalog},
      {0xED, A::catalog},
      {0xEA, A::next_screen},
      {0xEB, A::previous_screen},
      {0x1B, A::cancel},
      {'7', A::none},
      {'d', A::none},
      {'A', A::none},
  };
  for (const auto& [key, action] : keys) EXPECT_EQ(filer_action(key), action) << int{key};
}

TEST(FilerEntry, TextsKeepThirteenColumnsAndCutAtACharacter) {
  struct Case {
    std::string host;
    bool directory;
    std::string text;     // UTF-8 of the 13 columns
    std::string display;  // UTF-8 of the whole name
  } cases[] = {
      {"BOOK.TVO", false, "BOOK    .TVO ", "BOOK.TVO"},
      {"book.tvo", false, "book    .tvo ", "book.tvo"},
      {"README", false, "README       ", "README"},
      {"chapter_one.tvo", false, "chapter~.tvo ", "chapter_one.tvo"},
      {"notes.backup", false, "notes   .bac~", "notes.backup"},
      {"点字の本.tvo", false, "点字の本.tvo ", "点字の本.tvo"},
      {"点字の本です.tvo", false, "点字の~ .tvo ", "点字の本です.tvo"},  // no half character
      {"caf\xC3\xA9.tvo", false, "caf〓   .tvo ", "caf〓.tvo"},          // é has no CP932 form
      {"bad\xFF.tvo", false, "bad〓   .tvo ", "bad〓.tvo"},              // not UTF-8 at all
      {"SUB", true, "<SUB>        ", "SUB"},
      {"a_long_directory", true, "<a_long_dir~>", "a_long_directory"},
      {"全角の名前です", true, "<全角の名前~>", "全角の名前です"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    const FilerEntry e =
        c.directory ? make_directory_entry(c.host, c.host) : make_file_entry(c.host, c.host);
    EXPECT_EQ(e.text.size(), 13u);
    EXPECT_EQ(cp932_to_utf8_lossy(e.text), c.text);
    EXPECT_EQ(cp932_to_utf8_lossy(e.display), c.display);
    EXPECT_EQ(e.name, c.host);  // the real name is kept whole
    EXPECT_EQ(e.state, c.directory ? EntryState::directory : EntryState::file);
  }
}

}  // namespace
}  // namespace tevo
