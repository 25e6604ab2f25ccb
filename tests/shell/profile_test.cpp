/*
 * Covers TEVO.PRF in the start directory, which keeps a document's name together with its line,
 * row and column between sessions. Reading puts these into the profile settings and passes over
 * lines whose file does not exist; writing takes the position from the open document. The tests go
 * through both directions and then a full round trip.
 */
#include "shell/profile.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_editor.h"
#include "temp_dir.h"

namespace tevo {
namespace {

// The defaulted comparison lets a single check cover all four values.
struct Position {
  std::string name;
  int line, row, column;
  bool operator==(const Position&) const = default;
};

Position profile_of(const Settings& s) {
  return {s.profile_name, s.profile_line, s.profile_row, s.profile_column};
}

TEST(Profile, LastLineNamingAnExistingFileWins) {
  test::TempDir dir;
  // The reader looks for the named files on disk, so A and B must exist, while C.TVO is left out
  // on purpose.
  dir.write("A.TVO", "");
  dir.write("B.TVO", "");
  const std::string a = dir.file("A.TVO"), b = dir.file("B.TVO");
  // Each word after the name falls back to 1 on its own: "0 -4 x" gives 1 1 1, and a lone 40 gives
  // 40 1 1. Commas and tabs separate words as blanks do.
  struct Case {
    const char* what;
    std::string file;
    Position expected;
  } cases[] = {
      {"one line", a + " 120 5 7\r\n", {a, 120, 5, 7}},
      {"LF-only, last line wins", a + " 1 2 3\n" + b + " 4 5 6\n", {b, 4, 5, 6}},
      {"a missing file is ignored",
       a + " 9 9 9\r\n" + dir.file("C.TVO") + " 1 1 1\r\n",
       {a, 9, 9, 9}},
      {"a line beginning with a blank is ignored",
       a + " 2 2 2\r\n " + b + " 3 3 3\r\n",
       {a, 2, 2, 2}},
      {"commas and tabs between words", b + ",8\t9,10", {b, 8, 9, 10}},
      {"values below 1 become 1", a + " 0 -4 x\r\n", {a, 1, 1, 1}},
      {"missing values are 1", b + " 40\r\n", {b, 40, 1, 1}},
      {"a drive that is not ready", "Q:" + a + " 5 5 5\r\n", {"", 1, 1, 1}},
      {"drive A: is the root", "A:" + a + " 5 6 7\r\n", {"A:" + a, 5, 6, 7}},
      {"garbage", std::string("\0\xFF\x1A\r\n\r\n", 6), {"", 1, 1, 1}},
  };
  for (const Case& c : cases) {
    dir.write("TEVO.PRF", c.file);
    // A fresh editor for each case keeps a position read earlier from hiding a line that was
    // wrongly ignored.
    test::TestEditor t;
    t.ed.shell.start_dir = dir.path;
    read_profile(t.ed);
    EXPECT_EQ(profile_of(t.ed.settings), c.expected) << c.what;
  }
}

TEST(Profile, MissingFileIsSkipped) {
  test::TempDir dir;
  test::TestEditor t;
  t.ed.shell.start_dir = dir.path;
  read_profile(t.ed);
  EXPECT_EQ(profile_of(t.ed.settings), (Position{"", 1, 1, 1}));
}

TEST(Profile, WrittenAtExitAndReadBack) {
  test::TempDir dir;
  dir.write("BOOK.TVO", "");
  test::TestEditor t;
  t.ed.shell.start_dir = dir.path;
  t.ed.doc.current_line_no = 1234;
  t.ed.doc.cursor_row = 7;
  t.ed.doc.cursor_column = 30;
  ASSERT_TRUE(write_profile(t.ed, dir.file("BOOK.TVO")));
  EXPECT_EQ(dir.read("TEVO.PRF"), dir.file("BOOK.TVO") + " 1234 7 30\r\n");

  // The second editor starts from defaults, so the values can only have come from the file.
  test::TestEditor again;
  again.ed.shell.start_dir = dir.path;
  read_profile(again.ed);
  EXPECT_EQ(profile_of(again.ed.settings), (Position{dir.file("BOOK.TVO"), 1234, 7, 30}));
}

TEST(Profile, WriteKeepsTheCaseOfTheFileOnDisk) {
  test::TempDir dir;
  // Where file names are case-sensitive, a plain write to TEVO.PRF would create a second file
  // beside this one. The 1 1 1 written is the position in a fresh document.
  dir.write("tevo.prf", "old\r\n");
  test::TestEditor t;
  t.ed.shell.start_dir = dir.path;
  ASSERT_TRUE(write_profile(t.ed, "X.TVO"));
  EXPECT_EQ(dir.read("tevo.prf"), "X.TVO 1 1 1\r\n");
  EXPECT_FALSE(dir.exists("TEVO.PRF"));
}

}  // namespace
}  // namespace tevo
