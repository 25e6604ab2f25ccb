/*
 * Runs register_word on a dictionary in a fresh directory, with the keys queued beforehand, and
 * compares the file byte for byte afterwards. A dictionary that can be added to brings a question
 * after the word, a new one does not; ESC, an empty word or a UTF-8 dictionary leave the bytes
 * unchanged.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "reference/register_word.h"
#include "support/file_test_support.h"
#include "support/test_editor.h"

namespace tevo {
namespace {

TEST(RegisterWord, AppendsALineAfterAsking) {
  struct Case {
    const char* what;
    std::string before;  // "<none>": no dictionary yet
    std::string keys, after;
  } cases[] = {
      {"new dictionary", "<none>", "cat\r", "cat\r\n"},
      {"existing, yes", "dog\r\n", "cat\ry", "dog\r\ncat\r\n"},
      {"no final line end", "dog", "cat\ry", "dog\r\ncat\r\n"},
      {"end mark written over", "dog\r\n\x1A", "cat\ry", "dog\r\ncat\r\n"},
      {"ESC at the question", "dog\r\n", "cat\r\x1b", "dog\r\n"},
      {"empty field", "dog\r\n", "\r", "dog\r\n"},
      {"a dictionary in UTF-8 is left as it is", "\xE7\x8C\xAB\r\n", "cat\r", "\xE7\x8C\xAB\r\n"},
  };
  for (const auto& c : cases) {
    char pattern[] = "/tmp/tevo-memo-XXXXXX";
    const std::string dir = ::mkdtemp(pattern);
    const std::string path = dir + "/MEMO.DIC";
    if (c.before != "<none>") std::ofstream(path, std::ios::binary) << c.before;
    test::TestEditor t;
    t.ed.settings.reference_files[1] = path;
    test::type_keys(t, c.keys);
    register_word(t.ed, "");
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.after) << c.what;
    // A key left over would mean that an expected question was not asked, such as the "y" of
    // "cat\ry".
    EXPECT_EQ(t.keyboard.pending_steps(), 0U) << c.what;
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace tevo
