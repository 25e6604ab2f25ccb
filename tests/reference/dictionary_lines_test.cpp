/*
 * Checks, on strings alone, which lines of a dictionary count as hits for a key and how they are
 * listed, and what bytes must be appended to add a word. No file or editor is involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp932.h"
#include "reference/dictionary_lines.h"

namespace tevo {
namespace {

std::vector<std::string> texts(const std::vector<DictionaryHit>& hits) {
  std::vector<std::string> out;
  for (const auto& h : hits) out.push_back(cp932_to_utf8_lossy(h.text) + (h.highlight ? "" : "|"));
  return out;
}

// Hidden text is replaced by as many blanks, which keeps the columns: ｱｲ/ gives three, +dog/ gives
// five and the + of +a gives one.
TEST(DictionaryHits, LineShapesAndHiding) {
  struct Case {
    const char* what;
    std::string text, key;
    bool show_readings;
    std::vector<std::string> listed;  // UTF-8; "|" marks a line listed without highlighting
  } cases[] = {
      {"the reading before / is hidden", sj("ｱｲ/愛 love\r\n"), sj("愛"), false, {"   愛 love"}},
      {"a key with / shows it", sj("ｱｲ/愛 love\r\n"), sj("愛"), true, {"ｱｲ/愛 love"}},
      {"a match after % does not count", "ab % cat\r\ncat\r\n", "cat", false, {"cat"}},
      {"a match followed by : does not count", "cat: x\r\ncats\r\n", "cat", false, {"cats"}},
      {"comments and +, lines are no hits", "# cat\r\n+,cat\r\n", "cat", false, {}},
      {"a heading lists its members, not itself",
       "*animals cat\r\n+dog/x\r\n+,note\r\nother cat\r\n",
       "cat",
       false,
       {"     x", "  note|", "other cat"}},
      {"a group that runs to the end of the file", "*cat\r\n+a\r\n+b", "cat", false, {" a", " b"}},
      {"no final line end", "x\r\ncat", "cat", false, {"cat"}},
      {"a match inside a double-byte character does not count", "\x82\x60", "\x60", false, {}},
  };
  // In the last case 0x60 is the trail byte of the pair 82 60, so a search going byte by byte
  // would wrongly find it.
  for (const auto& c : cases) {
    EXPECT_EQ(texts(dictionary_hits(c.text, c.key, c.show_readings)), c.listed) << c.what;
  }
}

// A line end goes before the word when the tail has text without one; an empty file needs none.
TEST(DictionaryAddition, NeverGluesTheWordToTheLastLine) {
  struct Case {
    std::string tail, expected;
  } cases[] = {
      {"", "word\r\n"},
      {"last\r\n", "word\r\n"},
      {"last", "\r\nword\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(dictionary_addition(c.tail, "word"), c.expected) << c.tail;
}

}  // namespace
}  // namespace tevo
