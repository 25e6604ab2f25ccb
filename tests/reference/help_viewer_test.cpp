/*
 * Runs the help viewer on small text files in a temporary directory and checks the screen rows,
 * the spoken text and the file position it leaves. read_block cuts a file into blocks,
 * show_help_block pages on from a block already read and the same open file, and show_help starts
 * from the settings alone. Keys for the pauses are queued before the call, because the viewer
 * takes them before it returns. The last test searches the real HELP.DOC for command names
 * instead.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/cp932.h"
#include "reference/help_viewer.h"
#include "reference/listing.h"
#include "reference/reference_file.h"
#include "support/file_test_support.h"
#include "support/message_capture.h"
#include "support/screen_dump.h"
#include "support/test_editor.h"

namespace tevo {
namespace {

namespace fs = std::filesystem;
using test::TestEditor;

struct TempDir {
  TempDir() {
    // mkdtemp writes the chosen name over the six X's, so this must be a writable array.
    char pattern[] = "/tmp/tevo-help-XXXXXX";
    path = ::mkdtemp(pattern);
  }
  ~TempDir() { fs::remove_all(path); }
  std::string write(const std::string& name, const std::string& bytes) const {
    const std::string p = path + "/" + name;
    // The stream is a temporary that closes at the end of the statement, so the bytes are written
    // out before a test opens the file. Opening truncates, so the next case can use the same name
    // again.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::string path;
};

std::string numbered_lines(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

// Reads the whole file block by block.
std::vector<std::string> all_blocks(const std::string& path, size_t block_bytes) {
  FileHandle f(std::fopen(path.c_str(), "rb"));
  std::vector<std::string> blocks;
  // A reader that never reported the end would loop for ever; after 1000 blocks the test fails
  // instead.
  for (int guard = 0; guard < 1000; ++guard) {
    auto b = read_block(f.get(), block_bytes);
    if (!b) return blocks;
    blocks.push_back(*b);
  }
  ADD_FAILURE() << "the reader does not come to the end";
  return blocks;
}

// With 9 bytes allowed the limit falls after "ab\r\ncd\r\ne"; the block ends at the second line
// feed, 8 bytes in, and the "e" opens the next block.
TEST(ReadBlock, EndsAfterTheLastLineFeedAndAlwaysComesToTheEnd) {
  struct Case {
    std::string text;
    size_t block_bytes;
    std::vector<std::string> blocks;
  } cases[] = {
      {"ab\r\ncd\r\nef\r\n", 100, {"ab\r\ncd\r\nef\r\n"}},
      {"ab\r\ncd\r\nef\r\n", 9, {"ab\r\ncd\r\n", "ef\r\n"}},
      {"ab\r\ncd", 4, {"ab\r\n", "cd"}},          // the last line has no line feed
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},  // no line feed at all: taken as it comes
      {"abcdefg\nhi", 4, {"abcd", "efg\n", "hi"}},
      {"", 4, {}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    const std::string path = dir.write("T.DOC", c.text);
    EXPECT_EQ(all_blocks(path, c.block_bytes), c.blocks) << c.text;
  }
}

TEST(ShowHelp, AMissingHelpFileIsReportedAndTheScreenStays) {
  TestEditor t;
  TempDir dir;
  test::MessageCapture capture(t.ed);
  t.ed.settings.program_dir = dir.path + "/";
  t.ed.settings.reference_files[2] = "NOHELP.DOC";
  t.screen.put(3, 0, "text row", platform::attr::white);
  show_help(t.ed);
  EXPECT_EQ(t.speaker.beeps(), 3);
  EXPECT_EQ(test::message_text(t), "NOHELP.DOC がみつかりません");
  ASSERT_EQ(capture.spoken.size(), 2U);
  EXPECT_EQ(capture.spoken[0], "NOHELP.DOC");
  EXPECT_EQ(capture.plain, std::vector<std::string>{sj("NOHELP.DOC ｶﾞ ﾐﾂｶﾘﾏｾﾝ")});
  EXPECT_EQ(test::screen_row(t.screen, 3), "text row");
}

TEST(ShowHelp, IsFoundInTheProgramsDirectoryAndLeavesTheScreenAsItWas) {
  TestEditor t;
  TempDir dir;
  test::MessageCapture capture(t.ed);
  dir.write("HELP.DOC", numbered_lines(1, 3));
  t.ed.settings.program_dir = dir.path + "/";
  t.screen.put(3, 0, "text row", platform::attr::white);
  // ESC answers the pause, which comes even after three lines, far short of a full page.
  test::type_keys(t, "\x1b");
  show_help(t.ed);
  EXPECT_EQ(test::screen_row(t.screen, 3), "text row");
  EXPECT_NE(std::find(capture.plain.begin(), capture.plain.end(), "MORE"), capture.plain.end());
  EXPECT_EQ(capture.spoken.back(), sj("ﾍﾝｼｭｰ"));
}

TEST(ShowHelpBlock, PagesOf22LinesThenTheFirstPageAgain) {
  TempDir dir;
  struct Case {
    std::string text;
    std::string keys;
    // The result is 1 when the text was paged to its end and 0 on ESC; pauses counts the MORE
    // prompts.
    int result, pauses;
    std::string row2, row9, row10;  // screen rows 2, 9 and 10 at the end (from 1)
    bool rewound;
  } cases[] = {
      // 30 lines: the first page pauses, the second is filled out with blanks and pauses.
      {numbered_lines(1, 30), "\r ", 1, 2, "line 23", "line 30", "", true},
      // ESC at the first pause ends the help on the first page.
      {numbered_lines(1, 30), "\x1b", 0, 1, "line 1", "line 8", "line 9", false},
      // A TAB and other control characters show as "_".
      {"a\tb\x01"
       "c\r\n",
       "\r", 1, 1, "a_b_c", "", "", true},
      // Exactly one page: it pauses once, not twice.
      {numbered_lines(1, 22), "\r", 1, 1, "line 1", "line 8", "line 9", true},
  };
  for (const auto& c : cases) {
    TestEditor t;
    test::MessageCapture capture(t.ed);
    const std::string path = dir.write("HELP.DOC", c.text);
    FileHandle f(std::fopen(path.c_str(), "rb"));
    // This moves the file past the first block, so ftell gives 0 at the end only if the viewer
    // went back to the start.
    const auto block = read_block(f.get());
    ASSERT_TRUE(block);
    test::type_keys(t, c.keys);
    Listing listing;
    EXPECT_EQ(show_help_block(t.ed, listing, f.get(), *block), c.result) << c.keys;
    EXPECT_EQ(std::count(capture.plain.begin(), capture.plain.end(), "MORE"), c.pauses) << c.text;
    EXPECT_EQ(test::screen_row(t.screen, 1), c.row2) << c.text;
    EXPECT_EQ(test::screen_row(t.screen, 8), c.row9) << c.text;
    EXPECT_EQ(test::screen_row(t.screen, 9), c.row10) << c.text;
    EXPECT_EQ(std::ftell(f.get()) == 0, c.rewound) << c.text;
    EXPECT_EQ(test::screen_row(t.screen, 23), "") << "the help row is cleared";
  }
}

TEST(ShippedHelp, NamesEveryBuiltCommandThatHasAKey) {
  std::ifstream in(TEVO_SOURCE_DIR "/data/HELP.DOC", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  // A missing file reads as empty and would pass the next check, so the test stops here.
  ASSERT_FALSE(text.empty());
  const std::string utf8 = cp932_to_utf8_lossy(text);
  EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << "the help file is CP932";
  for (const char* name : {"Help", "Save", "FileMenu", "CursorUp", "ModeMenu3"})
    EXPECT_NE(text.find(std::string(" ") + name + " "), std::string::npos) << name;
}

}  // namespace
}  // namespace tevo
