/*
 * Runs the commands that switch between six-key and text input, between kana and romaji, and
 * through the input levels. Each case sets three settings, calls one command directly, and then
 * compares the settings, two cells of the status line and the captured speech.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/handlers.h"
#include "platform/cp932.h"
#include "support/document_builder.h"
#include "support/message_capture.h"
#include "support/screen_dump.h"

namespace tevo {
namespace {

// text_input is 0 for six-key and 1 for text input. romaji is 1 for kana and 2 for romaji, and it
// keeps its value while six-key input is on.
struct Mode {
  int text_input;
  int romaji;
  int level;
};

// The status line's input letter (T six-key, R romaji, K kana) and the letter after it (the
// layout's, or the level).
std::string status_input(test::DocumentEditor& t) {
  return test::screen_cells(t.screen, 0, 14, 2);
}

TEST(InputModeCommands, StepThroughTheModesAndShowThem) {
  // InputModeCycle goes from six-key to romaji, then kana, then back to six-key. The level steps
  // up and wraps from 3 to 0.
  const struct {
    void (*command)(Editor&);
    Mode before;
    Mode after;
    const char* status;
    std::vector<std::string> spoken;  // UTF-8
  } cases[] = {
      {InputModeToggle, {0, 2, 2}, {1, 2, 2}, "R2", {"ﾛｰﾏｼﾞ"}},
      {InputModeToggle, {1, 1, 2}, {0, 1, 2}, "Tf", {"ﾛｸﾃﾝ", "F"}},
      {KanaRomajiToggle, {1, 2, 2}, {1, 1, 2}, "K2", {"ｶﾅ"}},
      {KanaRomajiToggle, {1, 1, 3}, {1, 2, 3}, "R3", {"ﾛｰﾏｼﾞ"}},
      // Only in text input: nothing happens.
      {KanaRomajiToggle, {0, 2, 2}, {0, 2, 2}, "  ", {}},
      {InputModeCycle, {0, 1, 1}, {1, 2, 1}, "R1", {"ﾛｰﾏｼﾞ"}},
      {InputModeCycle, {1, 2, 1}, {1, 1, 1}, "K1", {"ｶﾅ"}},
      {InputModeCycle, {1, 1, 1}, {0, 1, 1}, "Tf", {"ﾛｸﾃﾝ", "F"}},
      {InputLevelCycle, {1, 2, 0}, {1, 2, 1}, "R1", {"ﾚﾍﾞﾙ 1 "}},
      {InputLevelCycle, {1, 2, 3}, {1, 2, 0}, "R0", {"ﾚﾍﾞﾙ ｾﾞﾛ "}},
      // A damaged level starts again at 0.
      {InputLevelCycle, {1, 2, 9}, {1, 2, 0}, "R0", {"ﾚﾍﾞﾙ ｾﾞﾛ "}},
  };
  for (const auto& c : cases) {
    test::DocumentEditor t;
    test::build_document(t.ed, {" "});
    test::MessageCapture messages(t.ed);
    Settings& s = t.ed.settings;
    s.text_input = c.before.text_input;
    s.text_input_romaji = c.before.romaji;
    s.text_input_level = c.before.level;
    c.command(t.ed);
    SCOPED_TRACE(c.status);
    EXPECT_EQ(s.text_input, c.after.text_input);
    EXPECT_EQ(s.text_input_romaji, c.after.romaji);
    EXPECT_EQ(s.text_input_level, c.after.level);
    // Nothing here draws the status line except the command under test, so two blanks show that it
    // returned without doing anything.
    EXPECT_EQ(status_input(t), c.status);
    std::vector<std::string> spoken;
    for (const auto& u : c.spoken) spoken.push_back(sj(u));
    // An empty list also matters: it proves that the command said nothing.
    EXPECT_EQ(messages.spoken, spoken);
  }
}

}  // namespace
}  // namespace tevo
