/*
 * Checks the DOS path helpers on CP932 byte strings: taking paths apart and joining them, matching
 * wild cards, comparing names and choosing their letter case. A double-byte character can have a
 * second byte equal to a backslash or an ASCII letter, so several cases fail if a helper walks by
 * byte instead of by character.
 */
#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "platform/dos_path.h"

namespace tevo::platform {
namespace {

TEST(SplitPath, TakesDriveDirectoryNameAndExtension) {
  const std::string so = sj("ソ");  // its second byte is '\'
  struct Case {
    std::string path, drive, dir, name, ext;
  } cases[] = {
      {"B:\\DIR\\NAME.EXT", "B:", "\\DIR\\", "NAME", ".EXT"},
      {"a:book", "a:", "", "book", ""},
      {"/home/u/book.tvo", "", "/home/u/", "book", ".tvo"},
      {"dir/a.tar.gz", "", "dir/", "a.tar", ".gz"},
      {"sub\\..", "", "sub\\", "..", ""},
      {"x/" + so + "\\" + so + ".TVO", "", "x/" + so + "\\", so, ".TVO"},
      {so + ".TVO", "", "", so, ".TVO"},
  };
  for (const auto& c : cases) {
    const PathParts p = split_path(c.path);
    EXPECT_EQ(p.drive, c.drive) << c.path;
    EXPECT_EQ(p.dir, c.dir) << c.path;
    EXPECT_EQ(p.name, c.name) << c.path;
    EXPECT_EQ(p.ext, c.ext) << c.path;
    // The parts keep their own punctuation (colon, trailing separator, dot), so joining them must
    // give back the path byte for byte.
    EXPECT_EQ(merge_path(p), c.path);
  }
  EXPECT_EQ(merge_path({"B:", "/DIR", "X", ".TVO"}), "B:/DIR/X.TVO");
  EXPECT_EQ(drive_of("q:x"), 16);
  EXPECT_EQ(drive_of("1:x"), -1);
  EXPECT_EQ(drive_of("/x"), -1);
}

TEST(SplitComponents, KeepsDoubleByteCharactersWhole) {
  const std::string so = sj("ソ");
  bool absolute = false;
  // Doubled and trailing separators must not produce empty components.
  EXPECT_EQ(split_components("\\a//b\\" + so + "c/", absolute),
            (std::vector<std::string>{"a", "b", so + "c"}));
  EXPECT_TRUE(absolute);
  // The flag is still true from the call above, so this call has to clear it, not just leave it
  // alone.
  EXPECT_EQ(split_components("a", absolute), std::vector<std::string>{"a"});
  EXPECT_FALSE(absolute);
}

TEST(WildCards, MatchNamesInAnyCase) {
  const std::string kanji = sj("点字");
  struct Case {
    std::string pattern, name;
    bool match;
  } cases[] = {
      {"*.TVO", "book.tvo", true},
      {"*.TVO", "book.tvo.bak", false},
      {"B?OK.*", "book.nab", true},
      {"*.*", "README", true},
      {"*", ".hidden", true},
      {"NAME.", "name", true},
      {"NAME.", "name.x", false},
      {"?", sj("点"), true},  // one double-byte character is one character
      {"??", sj("点"), false},
      {kanji + "*", kanji + "1.tvo", true},
      {"*a*b", "xxaxxb", true},
      {"*a*b", "xxaxxbx", false},
  };
  // The pattern must cover the whole name: "*a*b" takes "xxaxxb" but not "xxaxxbx". A final dot
  // asks for no extension, while "*.*" takes README, which has no dot at all.
  for (const auto& c : cases) EXPECT_EQ(wild_card_match(c.pattern, c.name), c.match) << c.pattern;
}

TEST(SameName, FoldsLettersButNeverTrailBytes) {
  EXPECT_TRUE(same_name("Book.TVO", "book.tvo"));
  EXPECT_FALSE(same_name("book.tvo", "book.tv"));
  // 83h 41h and 83h 61h are two different katakana whose trail bytes are 'A' and 'a'.
  EXPECT_FALSE(same_name("\x83\x41", "\x83\x61"));
  EXPECT_EQ(upper_name("a\x83\x61z"), "A\x83\x61Z");
}

TEST(FollowCase, MadeNamesTakeTheCaseOfTheFileOnDisk) {
  struct Case {
    const char *model, *made, *result;
  } cases[] = {
      {"book.tvo", ".BAK", ".bak"},
      {"BOOK.TVO", ".BAK", ".BAK"},
      {"Book.tvo", "TEVO01.$T$", "TEVO01.$T$"},
      {"123", ".TVO", ".TVO"},
      {"book", "TEVO01.$T$", "tevo01.$t$"},
  };
  // Only a model whose letters are all small turns the made name small; one capital, as in
  // "Book.tvo", or no letter, as in "123", leaves it as made.
  for (const auto& c : cases) EXPECT_EQ(follow_case(c.model, c.made), c.result) << c.model;
}

}  // namespace
}  // namespace tevo::platform
