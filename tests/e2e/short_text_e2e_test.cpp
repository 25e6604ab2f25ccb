// Short texts and the mode menus end to end: the real editor in tmux, where NFER is the F11
// latch and chords come from the hold time.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/editor_sandbox.h"
#include "support/screen_dump.h"
#include "support/tmux_session.h"

namespace tevo::test {
namespace {

std::string key(int entry) {
  return std::string(1, static_cast<char>(0xB0 + entry));
}

bool shows_cells(const TmuxSession& s, std::string_view cells) {
  return s.wait_until([&](const std::string&) {
    for (const std::string& row : s.rows()) {
      if (row.find(braille_of(cells)) != std::string::npos) return true;
    }
    return false;
  });
}

bool status_shows(const TmuxSession& s, std::string_view text) {
  return s.wait_until(
      [&](const std::string&) { return s.rows()[0].find(text) != std::string::npos; });
}

TEST(ShortTextEndToEnd, NferThenAChordInsertsShortTextTwo) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  EditorSandbox sandbox;
  ASSERT_TRUE(sandbox.ready()) << "the editor binary is missing";
  sandbox.write_file("TEVO.TDF", key(1) + " QQ\r\n" + key(2) + " XYZ\r\n");
  TmuxSession s(sandbox.command(), sandbox.env());
  ASSERT_TRUE(s.started());
  ASSERT_TRUE(s.wait_for_text("６点式")) << s.capture();
  s.send_keys({"F11"});
  s.send_text("fd");  // dots 1 and 2: the cell B, whose sign is ｲ, the key of short text 2
  EXPECT_TRUE(shows_cells(s, "XYZ")) << s.capture();
  // The latch was for one chord: the next one is typed as itself.
  s.send_text("f");
  EXPECT_TRUE(shows_cells(s, "XYZA")) << s.capture();
}

// The word-wrap switch of the second mode menu shows on the status line at once and is not kept
// (it is no saved setting); a short text registered on the registration screen is written to
// the short-text file on leaving it and is there again after a restart.
TEST(ShortTextEndToEnd, ModeMenuWordWrapShowsAndARegisteredTextSurvivesARestart) {
  ASSERT_TRUE(TmuxSession::available()) << "tmux is not installed";
  EditorSandbox sandbox;
  ASSERT_TRUE(sandbox.ready()) << "the editor binary is missing";
  {
    TmuxSession s(sandbox.command(), sandbox.env());
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(s.wait_for_text("６点式")) << s.capture();
    ASSERT_TRUE(status_shows(s, "WlOn ")) << s.capture();
    s.send_keys({"S-End"});  // SHIFT+HELP
    ASSERT_TRUE(s.wait_for_text("WordLap Click")) << s.capture();
    s.send_keys({"w"});
    EXPECT_TRUE(status_shows(s, "WlOff")) << s.capture();

    s.send_keys({"S-F8"});
    ASSERT_TRUE(s.wait_for_text("<<短文登録>>")) << s.capture();
    // The chords of A (dot 1) and B (dots 1 and 2) in the braille field.
    s.send_text("f");
    ASSERT_TRUE(shows_cells(s, "A")) << s.capture();
    s.send_text("fd");
    ASSERT_TRUE(shows_cells(s, "AB")) << s.capture();
    s.send_keys({"Enter", "Escape"}, 200);
    ASSERT_TRUE(s.wait_until([&](const std::string&) {
      std::ifstream in(sandbox.home() + "/TEVO.TDF", std::ios::binary);
      const std::string file(std::istreambuf_iterator<char>(in), {});
      return file.find(key(0) + " AB\r\n") != std::string::npos;
    })) << s.capture();

    s.send_keys({"Escape"});
    ASSERT_TRUE(s.wait_for_text("Q)終了")) << s.capture();
    s.send_keys({"q"});
    ASSERT_TRUE(s.wait_for_text("終了しますか")) << s.capture();
    s.send_keys({"y"});
    ASSERT_TRUE(s.wait_ended()) << s.capture();
  }
  TmuxSession s(sandbox.command(), sandbox.env());
  ASSERT_TRUE(s.started());
  ASSERT_TRUE(s.wait_for_text("６点式")) << s.capture();
  EXPECT_TRUE(status_shows(s, "WlOn ")) << s.capture();
  s.send_keys({"F11"});
  s.send_text("dk");  // dots 2 and 5: the cell 3, the long-vowel mark, the key of short text 0
  EXPECT_TRUE(shows_cells(s, "AB")) << s.capture();
}

}  // namespace
}  // namespace tevo::test
