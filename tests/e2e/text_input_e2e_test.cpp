// Text input end to end: romaji, letters and an input method's kana typed into the real editor
// in tmux, read back as the braille cells on its screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/editor_sandbox.h"
#include "support/screen_dump.h"
#include "support/tmux_session.h"

namespace tevo::test {
namespace {

// Row r holds the braille of each cell group in `parts`, in order.
bool row_holds(const std::string& row, const std::vector<std::string>& parts) {
  size_t at = 0;
  for (const std::string& part : parts) {
    at = row.find(braille_of(part), at);
    if (at == std::string::npos) return false;
    at += braille_of(part).size();
  }
  return true;
}

struct Case {
  const char* option;  // the text input option: mode and level
  const char* text;    // typed, in UTF-8
  std::vector<std::string> cells;
};

TEST(TextInputEndToEnd, TypedTextBecomesBraille) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  const Case cases[] = {
      {"-Q20", "kyakka", {"@*1*"}},
      {"-Q13", "Tokyo 2025.", {";,TOKYO", "#BJBE4"}},
      {"-Q10", "かっこ", {"*1["}},  // an input method's full-width kana
      {"-Q13", "ア。イ、ウ", {"A4  B; C"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option + std::string(" ") + c.text);
    EditorSandbox sandbox;
    ASSERT_TRUE(sandbox.ready());
    TmuxSession s(sandbox.command({c.option}), sandbox.env());
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(s.wait_for_text("挿入")) << s.capture();
    s.send_text(c.text, 60);
    const bool shown = s.wait_until(
        [&](const std::string&) {
          for (const std::string& row : s.rows()) {
            if (row_holds(row, c.cells)) return true;
          }
          return false;
        },
        5000);
    EXPECT_TRUE(shown) << s.capture();
  }
}

}  // namespace
}  // namespace tevo::test

namespace tevo::test {
namespace {

// F11 stands for NFER for the next unit only: that unit is a short-text call (short text 1 is
// empty here, so it writes nothing), the units after it are text again.
TEST(TextInputEndToEnd, NferLatchedCallsOneShortText) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  EditorSandbox sandbox;
  ASSERT_TRUE(sandbox.ready());
  TmuxSession s(sandbox.command({"-Q10"}), sandbox.env());
  ASSERT_TRUE(s.started());
  ASSERT_TRUE(s.wait_for_text("挿入")) << s.capture();
  s.send_keys({"F11"});
  s.send_text("ｱｲｳ", 300);
  const bool shown = s.wait_until(
      [&](const std::string&) {
        for (const std::string& row : s.rows()) {
          if (row_holds(row, {"BC "})) return true;
        }
        return false;
      },
      5000);
  EXPECT_TRUE(shown) << s.capture();
  for (const std::string& row : s.rows()) EXPECT_FALSE(row_holds(row, {"ABC"})) << row;
}

}  // namespace
}  // namespace tevo::test
