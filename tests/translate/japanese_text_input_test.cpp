// Text input: an input method's text that holds kanji is typed as the braille of its reading.
#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "support/message_capture.h"
#include "text_input_support.h"

namespace tevo {
namespace {

using test::TextInputEditor;

constexpr int kKana = 1;

#ifdef TEVO_HAVE_MECAB

TEST(JapaneseTextInput, KanjiAreTypedAsTheBrailleOfTheirReading) {
  const struct {
    int level;
    const char* text;  // as the input method sends it
    const char* cells;
  } cases[] = {
      {0, "漢字を書く", "*0\"\\9 *%"},
      {0, "東京へ行きます。", "T3@[3F B<Z?4"},
      // The indicators of the text input level go in as for typed kana.
      {2, "１円です", "#A-F0\"Q?"},
      {3, "雨だ。風だ", "A=\"O4  *\"]\"O"},
      {0, "雨だ。風だ", "A=\"O4*\"]\"O"},  // below level 3 no blanks after the full stop
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TextInputEditor te(kKana, c.level);
    te.t.keyboard.console_text(sj(c.text), 10);
    te.run();
    EXPECT_EQ(te.line(), c.cells);
    EXPECT_EQ(te.beeps(), 0);
  }
}

TEST(JapaneseTextInput, AWordWithNoReadingIsLeftOutWithTheErrorSignal) {
  TextInputEditor te(kKana, 0);
  te.t.keyboard.console_text(sj("雨彁だ"), 10);  // 彁 has no reading
  te.run();
  EXPECT_EQ(te.line(), "A=\"O");
  EXPECT_EQ(te.beeps(), 3);
}

#endif  // TEVO_HAVE_MECAB

}  // namespace
}  // namespace tevo
