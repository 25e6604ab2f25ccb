#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "files/critical_error.h"
#include "files/drive_check.h"
#include "platform/cp932.h"
#include "support/file_test_support.h"

namespace tevo::test {
namespace {

using Call = FaultDos::Call;
constexpr int kErrorRow = 23;  // the 24th row with 22 text rows

TEST(DriveCheck, AWriteProtectedDriveIsReportedUntilTheProtectionIsGone) {
  FileEditor t(2);
  // Only the first open fails, so the key x leads to a second try that succeeds: two opens and one
  // report.
  t.dos.fail(Call::open, EROFS, "tevo.__$", 0, 1);
  type_keys(t, "x");
  EXPECT_EQ(check_drive_ready(t.ed, 1, kCheckWrite), 1);
  EXPECT_EQ(message_text(t), " [B:] 書込み禁止です キーを押して下さい [ESC]中止");
  EXPECT_EQ(t.speaker.beeps(), 3);
  EXPECT_EQ(t.dos.calls(Call::open), 2);
  EXPECT_EQ(t.ed.files.drive_letter_text, "B");
  EXPECT_TRUE(t.dos.names("", 'B').empty());  // the probe file went again
}

// The terminal may go while the probe's removal asks about a device error: the probe file is
// removed on that way out too.
TEST(DriveCheck, TheProbeFileGoesWhenTheQuestionAboutItsRemovalIsCutShort) {
  FileEditor t(1);
  t.dos.refuse_unnamed_files();
  t.dos.fail(Call::unlink, EIO, "tevo.__$", 0, 1);
  EXPECT_THROW(check_drive_ready(t.ed, 0, kCheckWrite), ScriptExhausted);
  EXPECT_TRUE(t.dos.names().empty());
}

TEST(DriveCheck, GivingUpWithEscAnswersNotReady) {
  FileEditor t(3);
  // Without its directory the drive fails on both tries. Each gives a report with three beeps, six
  // in all; x asks for the second try and ESC ends it.
  std::filesystem::remove_all(t.dos.host("", 'C'));
  type_keys(t, "x\x1b");
  EXPECT_EQ(check_drive_ready(t.ed, 2, kCheckRead), 0);
  EXPECT_EQ(message_text(t), " [C:] ドライブの準備ができていません キーを押して下さい [ESC]中止");
  EXPECT_EQ(t.speaker.beeps(), 6);
}

TEST(DriveCheck, ADriveBeyondTheCountIsRefusedWithoutTouchingTheSystem) {
  FileEditor t(4);
  type_keys(t, "x");
  // Drives count from 0 for A, so 16 is Q, beyond the four of this editor.
  EXPECT_EQ(check_drive_ready(t.ed, 16, kCheckRead), 0);
  EXPECT_EQ(message_text(t), "[Q:]ドライブが接続されていません");
  EXPECT_EQ(t.dos.calls(Call::open), 0);
  EXPECT_EQ(t.keyboard.pending_steps(), 0u);
}

TEST(DriveCheck, TheProbeTouchesOnlyAFileItMadeItself) {
  FileEditor t;
  t.dos.refuse_unnamed_files();                          // the probe file has a name
  EXPECT_EQ(check_drive_ready(t.ed, 0, kCheckRead), 1);  // no probe file: ready all the same
  EXPECT_EQ(check_drive_ready(t.ed, 0, kCheckWrite), 1);
  EXPECT_TRUE(t.dos.names().empty());
  t.dos.put_file("TEVO.__$", "the user's");
  EXPECT_EQ(check_drive_ready(t.ed, 0, kCheckWrite), 1);
  EXPECT_EQ(t.dos.file("TEVO.__$"), "the user's");
  EXPECT_EQ(t.dos.calls(Call::unlink), 1);
  // A refused permission is no device error: the operation will say so itself.
  t.dos.fail(Call::open, EACCES);
  EXPECT_EQ(check_drive_ready(t.ed, 0, kCheckWrite), 1);
}

// Where the file system makes files without a name, the probe is one: nothing is ever named,
// so nothing can be left, whatever ends the program meanwhile.
TEST(DriveCheck, AProbeWithoutANameLeavesNothingToRemove) {
  FileEditor t;
  EXPECT_EQ(check_drive_ready(t.ed, 0, kCheckWrite), 1);
  EXPECT_EQ(t.dos.calls(Call::open), 1);
  EXPECT_EQ(t.dos.calls(Call::unlink), 0);
  EXPECT_TRUE(t.dos.names().empty());
}

TEST(DriveCheck, ProbesTheDirectoryTheFileWillBeWrittenIn) {
  FileEditor t;
  t.dos.put_file("sub/x", "");
  t.dos.fail(Call::open, EROFS, "sub/tevo.__$", 0, 1);
  type_keys(t, "x");
  // Probing the root would miss the failure set for sub/ and need only one open.
  EXPECT_EQ(check_drive_ready(t.ed, 0, kCheckWrite, "A:/SUB/"), 1);
  EXPECT_EQ(t.dos.calls(Call::open), 2);
}

// The question as it stands on the error row while the handler waits for its answer.
std::string question_row(TestEditor& t, int code, uint16_t device_word = 0) {
  // No key is queued, so the handler's wait throws with the question still on the screen. An
  // answer would clear the row before it could be read.
  try {
    critical_error_handler(t.ed, code, device_word);
  } catch (const ScriptExhausted&) {
    return screen_row(t.screen, kErrorRow);
  }
  return "answered";
}

TEST(CriticalError, ShowsTheKindWithTheDriveOfTheLastCheck) {
  struct Case {
    int code;
    uint16_t device_word;
    std::string row;
  } cases[] = {
      {11, 0, "[B:] 読込みエラー (1:再試行 2:中止)"},
      {0, 0, "[B:] 書込み禁止です (1:再試行 2:中止)"},
      {12, 0, "エラーです (1:再試行 2:中止)"},
      {40, 0, "?? (1:再試行 2:中止)"},
      {9, 0x8000, "デバイスエラー  (1:再試行 2:中止)"},
  };
  for (const auto& c : cases) {
    TestEditor t;
    t.ed.files.drive_letter_text = "B";
    EXPECT_EQ(question_row(t, c.code, c.device_word), c.row);
  }
  TestEditor t17;
  // The question row follows the text rows: 18 with 17 of them, 23 with 22.
  t17.ed.settings.text_rows = 17;
  question_row(t17, 2);
  EXPECT_NE(screen_row(t17.screen, 18).find("(1:再試行 2:中止)"), std::string::npos);
}

TEST(CriticalError, AnswersRetryOrAbortAndClearsTheRow) {
  // In "ab2" the first two keys are read and ignored, and the 2 then aborts.
  for (const auto& [keys, answer] : {std::pair{"1", kRetry}, {"ab2", kAbort}}) {
    TestEditor t;
    type_keys(t, keys);
    EXPECT_EQ(critical_error_handler(t.ed, 10), answer);
    EXPECT_EQ(screen_row(t.screen, kErrorRow), "");
    EXPECT_FALSE(t.ed.shell.quit_requested);
    EXPECT_EQ(t.keyboard.pending_steps(), 0u);
  }
}

TEST(CriticalError, IsSilentWhileAnotherProgramRuns) {
  TestEditor t;
  install_quiet_error_handler(t.ed);
  // With no key queued, a handler that waited for an answer would throw here.
  EXPECT_EQ(critical_error_handler(t.ed, 10), kIgnore);  // no key is read
  EXPECT_EQ(screen_row(t.screen, kErrorRow), "");
  install_critical_error_handler(t.ed);
  type_keys(t, "2");
  EXPECT_EQ(critical_error_handler(t.ed, 10), kAbort);
}

}  // namespace
}  // namespace tevo::test
