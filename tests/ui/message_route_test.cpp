/*
 * Sends messages through the route and compares what arrives at each output: the spoken and plain
 * strings gathered by MessageCapture, the message row of the screen and the speaker's beep count.
 * A test builds a new TestEditor, sets beep_on_messages, attaches the capture where strings
 * matter, issues the message and then compares. Keys that answer a message are queued before the
 * call, because the test gets control back only when the call has returned. Captured strings are
 * CP932, while the screen row is compared as UTF-8.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/handlers.h"
#include "editor/line_overflow.h"
#include "files/file_messages.h"
#include "platform/cp932.h"
#include "support/message_capture.h"
#include "support/screen_dump.h"
#include "support/test_editor.h"
#include "ui/keyboard_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

using test::MessageCapture;
using test::TestEditor;

// The captured strings are CP932 bytes and the literals are UTF-8, so expected lists are converted
// before they are compared whole and in order.
std::vector<std::string> cp932(std::initializer_list<const char*> utf8) {
  std::vector<std::string> out;
  for (const char* s : utf8) out.push_back(sj(s));
  return out;
}

// Real messages of the program, each through every output: the speech and link sinks get the
// spoken and plain forms, the screen the display form, the beeper its beeps.
TEST(MessageRoute, EveryOutputGetsItsFormOfEachMessage) {
  // issue runs on an editor of its own, with the capture attached and beep_on_messages off, so it
  // sets up only what its message needs.
  struct Case {
    const char* what;
    std::function<void(TestEditor&)> issue;
    std::vector<std::string> spoken, plain;
    std::string display_start;  // UTF-8, the start of the message line
    int beeps;                  // with beep_on_messages off
  } cases[] = {
      {"an error",
       [](TestEditor& t) {
         t.keyboard.console_text("y", 1000);
         report_line_overflow(t.ed);
       },
       cp932({"ｷﾞｮ'ｰｶﾞ ｱﾌﾚﾏ*ｼﾀ~~ ﾆｭｰﾘｮｸﾜ ﾃﾞｷﾏｾ*ﾝ Y"}), cp932({"ｷﾞｮｰｶﾞ ｱﾌﾚﾏｼﾀ ﾆｭｰﾘｮｸ ﾌｶ Y"}),
       "行があふれました。これ以上の入力はできません Line[", 3},
      {"a question",
       [](TestEditor& t) {
         t.ed.edit.deleted_cell_count = 1;
         t.keyboard.console_text("n", 1000);
         DeletedClear(t.ed);
       },
       cp932({"ﾓ'ｼﾞ ｷｵｸﾊﾞ'ｯﾌｧｦ ｸﾘｱｰ ｼﾏ*ｽｶ? YN"}), cp932({"ﾓｼﾞ ﾊﾞｯﾌｧｦ ｸﾘｱｰ? YN"}),
       "削除文字記憶バッファをクリアしますか ? [Y/N]", 0},
      {"a file report, the path spoken apart",
       [](TestEditor& t) {
         t.keyboard.console_text("y", 1000);
         file_report(t.ed, FileMessage::cannot_save, "book.tvo");
       },
       {"book.tvo", sj("ﾜ ﾎｶﾝ ﾃﾞｷﾏｾ*ﾝ  ｷ'ｰｦ ｵｼﾃ ｸﾀﾞｻ*ｲ")},
       {"book.tvo" + sj(" ﾜ ﾎｶﾝ ﾃﾞｷﾏｾﾝ")},
       "\"book.tvo\" は保管出来ません",
       3},
      {"a switch",
       [](TestEditor& t) {
         // The command switches away from the current layout, so the starting value decides which
         // message comes: from 0 it goes to the Perkins layout.
         t.ed.settings.keyboard_type = 0;
         SetKeyboardLayout(t.ed);
       },
       cp932({"ﾊﾟｰｷﾝｽ F"}), cp932({"ﾆｭｰﾘｮｸ ﾊﾟｰｷﾝｽ F"}), "キーボードをパーキンス方式にしました", 0},
      {"a refusal",
       [](TestEditor& t) {
         // No beep kind is given, yet three beeps are expected: refuse supplies the error beeps
         // itself.
         refuse(t.ed, {.spoken = sj("ｿﾞｸｾｲ"), .plain = sj("ｿﾞｸｾｲ"), .display = sj("属性")});
       },
       cp932({"ｿﾞｸｾｲ"}), cp932({"ｿﾞｸｾｲ"}), "属性", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestEditor t;
    t.ed.settings.beep_on_messages = 0;
    MessageCapture capture(t.ed);
    c.issue(t);
    EXPECT_EQ(capture.spoken, c.spoken);
    EXPECT_EQ(capture.plain, c.plain);
    const std::string line = test::screen_row(t.screen, message_row(t.ed));
    // Only the start is compared, since a line can go on with changing text, as after "Line[". The
    // length counts UTF-8 bytes on both sides.
    EXPECT_EQ(line.substr(0, std::string(c.display_start).size()), c.display_start) << line;
    EXPECT_EQ(t.speaker.beeps(), c.beeps);
  }
}

// Without a display form the message line's own beep stays out of the count. An error gives 3
// beeps here even when asked is 1; with a display form it would give 4.
TEST(MessageRoute, BeepKindsFollowBeepOnMessagesExceptErrors) {
  struct Case {
    Beep beep;
    int quiet_beeps, asked_beeps;  // beep_on_messages off, on (no display form)
  } cases[] = {
      {Beep::none, 0, 0},
      {Beep::once_if_asked, 0, 1},
      {Beep::twice_if_asked, 0, 2},
      {Beep::error, 3, 3},
  };
  for (const auto& c : cases) {
    for (const int asked : {0, 1}) {
      TestEditor t;
      t.ed.settings.beep_on_messages = asked;
      send_message(t.ed, {.spoken = sj("ｱ"), .beep = c.beep});
      EXPECT_EQ(t.speaker.beeps(), asked ? c.asked_beeps : c.quiet_beeps)
          << static_cast<int>(c.beep) << " asked " << asked;
    }
  }
}

// Inside a command made of other commands the inner commands' feedback is held back, but not
// their errors; the display form and the hold always reach the screen.
TEST(MessageRoute, QuietHoldsBackOnlyEditingFeedback) {
  TestEditor t;
  t.ed.settings.beep_on_messages = 1;
  MessageCapture capture(t.ed);
  t.ed.edit.quiet = true;
  // Set beforehand, so that the false checked below shows the effect of the held message.
  t.ed.loop.guide_refresh = true;
  send_message(t.ed, {.spoken = sj("ｿｰﾆｭｰ"),
                      .plain = sj("ｿｰﾆｭｰ"),
                      .display = sj("挿入"),
                      .beep = Beep::twice_if_asked,
                      .hold = true,
                      .quiet_inside = true});
  EXPECT_TRUE(capture.spoken.empty());
  EXPECT_TRUE(capture.plain.empty());
  EXPECT_EQ(t.speaker.beeps(), 1) << "the message line's own beep only";
  EXPECT_EQ(test::screen_row(t.screen, message_row(t.ed)), "挿入");
  EXPECT_FALSE(t.ed.loop.guide_refresh);

  // Quiet is still on, but this message carries no quiet_inside, and both forms arrive.
  refuse(t.ed, {.spoken = sj("ﾌｶ"), .plain = sj("ﾌｶ"), .display = sj("不可")});
  EXPECT_EQ(capture.spoken, cp932({"ﾌｶ"}));
  EXPECT_EQ(capture.plain, cp932({"ﾌｶ"}));

  // The capture still holds the refusal, so it is cleared before the strings of InsertToggle are
  // counted.
  t.ed.edit.quiet = false;
  capture.clear();
  InsertToggle(t.ed);
  EXPECT_EQ(capture.spoken.size(), 1u);
}

}  // namespace
}  // namespace tevo
