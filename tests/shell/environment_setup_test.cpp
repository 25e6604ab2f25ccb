/*
 * Runs the set-up program OSLA from the program directory and checks what the user is told
 * afterwards, judged by whether TEVO.DEF changed. Each test builds a temporary directory, points
 * `program_dir` at it and queues its keys before calling `environment_setup`, which reads them
 * while it runs. The results are then read from the returned answer, the screen row and the files
 * left behind.
 */
#include "shell/environment_setup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/cp932.h"
#include "support/screen_dump.h"
#include "support/test_editor.h"
#include "temp_dir.h"
#include "ui/messages.h"

namespace tevo {
namespace {

// A set-up program: a script that runs `body` in the program's directory.
void install_setup_program(const test::TempDir& dir, const std::string& body) {
  // The script leaves at once if it cannot enter its own directory, so `body` never writes its
  // files somewhere else.
  dir.write("OSLA", "#!/bin/sh\ncd \"$(dirname \"$0\")\" || exit 1\n" + body + "\n");
  ::chmod(dir.file("OSLA").c_str(), 0755);
}

TEST(EnvironmentSetup, MissingProgramIsReportedAsNotFound) {
  test::TempDir dir;
  test::TestEditor t;
  t.ed.settings.program_dir = dir.path;
  t.keyboard.console_text(" ", 5);  // the key the message waits for
  EXPECT_EQ(environment_setup(t.ed, false), Answer::yes);
  EXPECT_EQ(test::screen_row(t.screen, message_row(t.ed)),
            cp932_to_utf8_lossy(dir.file("OSLA")) + " が見つかりません");
  EXPECT_FALSE(t.ed.loop.guide_refresh);
  // No key may be left over, which shows that the message did wait for one.
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
}

TEST(EnvironmentSetup, ChangedSettingsFileAsksForARestart) {
  test::TempDir dir;
  // No TEVO.DEF exists beforehand, so creating it counts as a change. The doubled backslashes
  // leave the escapes for printf to turn into CR and LF.
  install_setup_program(dir, "printf '*0\\r\\nA\\r\\n' > TEVO.DEF");
  test::TestEditor t;
  t.ed.settings.program_dir = dir.path;
  t.keyboard.console_text("Y", 5);
  EXPECT_EQ(environment_setup(t.ed, true), Answer::yes);
  EXPECT_EQ(dir.read("TEVO.DEF"), "*0\r\nA\r\n");
  EXPECT_EQ(test::screen_row(t.screen, 22), "設定終了。A>TEVO とすると再起動します。");
}

TEST(EnvironmentSetup, UnchangedSettingsFileSaysNothing) {
  test::TempDir dir;
  dir.write("TEVO.DEF", "*0\r\n");
  install_setup_program(dir, "touch RAN");
  test::TestEditor t;
  t.ed.settings.program_dir = dir.path;
  t.keyboard.console_text("Y", 5);
  EXPECT_EQ(environment_setup(t.ed, true), Answer::yes);
  // The marker proves that the program ran, so the empty row below comes from the unchanged file.
  EXPECT_TRUE(dir.exists("RAN"));
  EXPECT_EQ(test::screen_row(t.screen, 22), "");
}

TEST(EnvironmentSetup, AnswerOtherThanYesRunsNothing) {
  test::TempDir dir;
  install_setup_program(dir, "touch RAN");
  for (const char* key : {"N", "\x1B"}) {
    test::TestEditor t;
    t.ed.settings.program_dir = dir.path;
    t.keyboard.console_text(key, 5);
    EXPECT_NE(environment_setup(t.ed, true), Answer::yes) << key;
  }
  // Both answers share one directory, so a run after either N or Escape would leave the marker.
  EXPECT_FALSE(dir.exists("RAN"));
}

}  // namespace
}  // namespace tevo
