#include "shell/short_text_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <string>

#include "support/message_capture.h"
#include "support/screen_dump.h"
#include "support/test_editor.h"
#include "temp_dir.h"
#include "ui/messages.h"

namespace tevo {
namespace {

// Entry 0 is byte B0h and entry 47 is DFh.
std::string key(int entry) {
  return std::string(1, static_cast<char>(0xB0 + entry));
}

TEST(ShortTextFile, LinesGiveTheTextsOfTheirKeys) {
  test::TempDir dir;
  // The literal is split after \x80 because the C would otherwise be read as another hexadecimal
  // digit. Lower-case letters are turned into blanks as well, so "ab", 80h and "C" give three
  // blanks and a C.
  dir.write("TEVO.TDF", key(0) + " AB C\r\n" +  // entry 0
                            "A ignored\r\n" +   // not a key byte
                            key(1) + "\r\n" +   // key byte alone: empty text
                            key(2) +
                            " ab\x80"
                            "C\r\n" +  // other bytes become blanks
                            key(3) +
                            " XY\x1AZ\n" +  // the end mark ends the text
                            key(4) + " " + std::string(40, 'W') + "\r\n" +  // at most 32 cells
                            key(47) + " LAST");                             // no line end
  test::TestEditor t;
  t.ed.settings.program_dir = dir.path;
  auto& texts = t.ed.short_texts.texts;
  // Entry 1 has a line without text and must be emptied, while entry 5 has no line and must
  // survive.
  texts[1] = "OLD";
  texts[5] = "KEPT";
  test::TempDir elsewhere;
  // The current directory is searched first, so it has to be one without a short text file.
  test::InDirectory in(elsewhere.path);
  ASSERT_TRUE(read_short_text_file(t.ed));
  EXPECT_EQ(texts[0], "AB C");
  EXPECT_EQ(texts[1], "");
  EXPECT_EQ(texts[2], "   C");
  EXPECT_EQ(texts[3], "XY");
  EXPECT_EQ(texts[4], std::string(32, 'W'));
  EXPECT_EQ(texts[5], "KEPT");  // not in the file
  EXPECT_EQ(texts[47], "LAST");
  EXPECT_EQ(t.ed.settings.short_text_file, dir.file("TEVO.TDF"));
  // Loading must not count as a change, or the next write would rewrite the file for nothing.
  EXPECT_FALSE(t.ed.short_texts.changed);
}

TEST(ShortTextFile, TheCurrentDirectoryComesFirstAndTheNamedFileOverBoth) {
  test::TempDir program, current;
  program.write("TEVO.TDF", key(0) + " P\r\n");
  current.write("tevo.tdf", key(0) + " C\r\n");
  current.write("MINE.TDF", key(0) + " M\r\n");
  test::InDirectory in(current.path);
  {
    test::TestEditor t;
    t.ed.settings.program_dir = program.path;
    read_short_text_file(t.ed);
    EXPECT_EQ(t.ed.short_texts.texts[0], "C");
    // Kept with its directory, to be written back there.
    EXPECT_EQ(t.ed.settings.short_text_file, current.path + "tevo.tdf");
  }
  test::TestEditor t;
  t.ed.settings.program_dir = program.path;
  t.ed.settings.short_text_file = "mine.tdf";
  read_short_text_file(t.ed);
  EXPECT_EQ(t.ed.short_texts.texts[0], "M");
  // The setting takes the name as it is spelled on disk, not the "mine.tdf" that was asked for.
  EXPECT_EQ(t.ed.settings.short_text_file, current.path + "MINE.TDF");
}

TEST(ShortTextFile, NoFileLeavesTheTexts) {
  test::TempDir dir;
  test::InDirectory in(dir.path);
  test::TestEditor t;
  t.ed.settings.program_dir = dir.path;
  t.ed.short_texts.texts[0] = "A";
  EXPECT_FALSE(read_short_text_file(t.ed));
  EXPECT_EQ(t.ed.short_texts.texts[0], "A");
  EXPECT_EQ(t.ed.settings.short_text_file, "");
}

std::string expected_file(const ShortTexts& s) {
  std::string bytes;
  // Entries without text still get their line, with the blank after the key byte.
  for (int i = 0; i < kShortTextCount; ++i) bytes += key(i) + " " + s.texts[i] + "\r\n";
  return bytes;
}

TEST(ShortTextFile, AllFortyEightEntriesAreWrittenInKeyOrder) {
  test::TempDir dir;
  test::TestEditor t;
  t.ed.settings.program_dir = dir.path;
  auto& st = t.ed.short_texts;
  st.texts[0] = "AB";
  st.texts[17] = std::string(32, '=');
  st.texts[47] = "Z";

  ASSERT_TRUE(write_short_text_file(t.ed));
  EXPECT_FALSE(dir.exists("TEVO.TDF"));  // nothing changed: nothing written

  st.changed = true;
  ASSERT_TRUE(write_short_text_file(t.ed));
  EXPECT_FALSE(st.changed);
  const std::string bytes = dir.read("TEVO.TDF");
  EXPECT_EQ(bytes, expected_file(st));
  // Each of the 48 lines has 4 fixed bytes (key, blank, CR, LF), and the texts add 2, 32 and 1,
  // which makes 227.
  EXPECT_EQ(bytes.size(), 48u * 4 + 2 + 32 + 1);

  // Read back, the texts are the same.
  test::TestEditor again;
  again.ed.settings.short_text_file = dir.file("TEVO.TDF");
  read_short_text_file(again.ed);
  EXPECT_EQ(again.ed.short_texts.texts, st.texts);
}

// Files written by this process are held to a few bytes, so the next write fails part way.
struct FileSizeLimit {
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process; when it is ignored, the write that crosses the limit
    // returns an error instead.
    old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // Only the soft limit is lowered, so the destructor can raise it again without special rights.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
  }
  rlimit saved;
  void (*old_handler)(int);
};

TEST(ShortTextFile, FailedWriteKeepsTheOldFileAndTheChangedTexts) {
  test::TempDir dir;
  const std::string old_file = key(0) + " OLD\r\n";
  dir.write("TEVO.TDF", old_file);
  test::TestEditor t;
  t.ed.settings.short_text_file = dir.file("TEVO.TDF");
  t.ed.short_texts.texts[0] = "NEW";
  t.ed.short_texts.changed = true;
  {
    // The new file needs 48 * 4 + 3 = 195 bytes, far over 16. The block ends before the later
    // writes, which must run without the limit.
    FileSizeLimit limit(16);
    EXPECT_FALSE(write_short_text_file(t.ed));
  }
  EXPECT_EQ(dir.read("TEVO.TDF"), old_file);
  // The mark has to survive a failure; if it were cleared, the retry below would write nothing and
  // the new text would be lost.
  EXPECT_TRUE(t.ed.short_texts.changed);
  EXPECT_EQ(t.speaker.beeps(), 3);  // reported as an error

  // A directory that is not there fails the same way.
  t.ed.settings.short_text_file = dir.file("missing/TEVO.TDF");
  EXPECT_FALSE(write_short_text_file(t.ed));
  EXPECT_TRUE(t.ed.short_texts.changed);

  t.ed.settings.short_text_file = dir.file("TEVO.TDF");
  EXPECT_TRUE(write_short_text_file(t.ed));
  EXPECT_EQ(dir.read("TEVO.TDF"), expected_file(t.ed.short_texts));
  // No temp file is left behind.
  auto entries = std::filesystem::directory_iterator(dir.path);
  // Only TEVO.TDF itself may remain after two failures and one success.
  EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
}

}  // namespace
}  // namespace tevo

namespace tevo {
namespace {

TEST(ShortTextFile, ADamagedFileLoadsWhatItCanSaysWhatWasDroppedAndIsWrittenBackClean) {
  test::TempDir dir;
  dir.write("TEVO.TDF", key(0) + " GOOD\r\n" +                              // kept
                            key(1) + "\r\n" +                               // short: an empty text
                            "garbage line\r\n" +                            // no key: dropped
                            key(2) + " " + std::string(40, 'L') + "\r\n" +  // long: cut
                            key(3) +
                            " A\x01"
                            "B\xFF"
                            "C\r\n" +                    // two bytes no cells
                            "\r\n" +                     // an empty line says nothing
                            "\x81\x40 full-width\r\n");  // no key: dropped
  test::TestEditor t;
  test::MessageCapture capture(t.ed);
  t.ed.settings.short_text_file = dir.file("TEVO.TDF");
  t.ed.short_texts.texts[5] = "KEPT";  // missing from the file: stays
  ASSERT_TRUE(load_short_text_file(t.ed));
  const auto& texts = t.ed.short_texts.texts;
  EXPECT_EQ(texts[0], "GOOD");
  EXPECT_EQ(texts[1], "");
  EXPECT_EQ(texts[2], std::string(32, 'L'));
  EXPECT_EQ(texts[3], "A B C");
  EXPECT_EQ(texts[5], "KEPT");
  const std::string shown = test::screen_row(t.screen, message_row(t.ed));
  EXPECT_NE(shown.find("読めない行2 長すぎる短文1 点字でない文字2"), std::string::npos) << shown;
  EXPECT_EQ(t.speaker.beeps(), 3);
  EXPECT_FALSE(t.ed.short_texts.changed);  // reading alone writes nothing

  // The next write (after a registration) gives a clean file of all 48 texts.
  t.ed.short_texts.changed = true;
  ASSERT_TRUE(write_short_text_file(t.ed));
  EXPECT_EQ(dir.read("TEVO.TDF"), expected_file(t.ed.short_texts));
  test::TestEditor again;
  test::MessageCapture quiet(again.ed);
  again.ed.settings.short_text_file = dir.file("TEVO.TDF");
  ShortTextDamage damage;
  load_short_text_file(again.ed);
  read_short_text_file(again.ed, &damage);
  EXPECT_FALSE(damage.any());
  EXPECT_EQ(again.ed.short_texts.texts, texts);
  EXPECT_EQ(again.speaker.beeps(), 0);
}

}  // namespace
}  // namespace tevo
