/*
 * Calls the command handlers directly on an editor whose speech goes to a capture port, then
 * checks the settings and what was said. Answers to menus are put into the keyboard script before
 * the handler runs, because the handler reads them while it works. Utterances are decoded as
 * device 1's stream, so the test for device 2 searches the raw bytes instead. Taking the
 * utterances empties the capture, which lets one test judge several commands in a row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "platform/cp932.h"
#include "speech/capture_port.h"
#include "speech/device_stream_reader.h"
#include "speech/speech.h"
#include "support/document_builder.h"
#include "translate/back_translate.h"

namespace tevo {
namespace {

using test::CapturePort;

struct CommandEditor : test::DocumentEditor {
  // Device 0 means no speech; the port is attached all the same, so a stray byte would be caught.
  explicit CommandEditor(int device) {
    ed.settings.speech_device = device;
    ed.speech.port = port;
    prepare_translation(ed.translate);
  }
  // The reader is fixed to device 1 whatever device the editor was given, so use this with device
  // 1 alone.
  std::string heard_joined() {
    DeviceStreamReader reader(1);
    std::vector<Utterance> out;
    for (char c : port->bytes) reader.feed(static_cast<uint8_t>(c), out);
    port->bytes.clear();
    std::string all;
    for (const auto& u : out) all += (all.empty() ? "" : "|") + u.text;
    return all;
  }
  std::shared_ptr<CapturePort> port = std::make_shared<CapturePort>();
};

TEST(SpeechCommands, WithoutADeviceTheSpeechCommandsDoNothing) {
  using Handler = void (*)(Editor&);
  const Handler handlers[] = {
      EchoCharLineToggle,  BreathToggle,       SkipReadToggle,
      ReadModeMenu,        ReadModeBraille,    ReadModeKanaBraille,
      ReadModeKana,        PageLineReadToggle, SpeechSpeed,
      StatusReport,        SpeakPosition,      ReadChar,
      TypingEchoToggle,    ReadWord,           ReadLine,
      ReadLineToCursor,    ReadLineFromCursor, ReadAloudScreen,
      ReadAloudPage,       ReadAloudDocument,  ReadAloudToCursor,
      ReadAloudFromCursor, ReadAloudPages,
  };
  // Each handler gets a new editor, so a setting changed by one cannot hide or cause a difference
  // in the next. The menu commands have to return before they ask their question.
  for (Handler h : handlers) {
    CommandEditor t(0);
    test::build_document(t.ed, {"ABC", "DEF"});
    const Settings before = t.ed.settings;
    h(t.ed);  // a key read here would throw: the script is empty
    EXPECT_EQ(t.ed.settings, before);
    EXPECT_EQ(t.port->bytes, "");
    EXPECT_EQ(t.speaker.sounds.size(), 0u);
  }
}

// Starts without a device, so the 3 that comes back after switching off and on can only be the one
// chosen in the menu.
TEST(SpeechCommands, ToggleComesBackToTheDeviceChosen) {
  CommandEditor t(0);
  t.keyboard.console_text("3");
  SpeechDeviceSelect(t.ed);
  EXPECT_EQ(t.ed.settings.speech_device, 3);
  SpeechToggle(t.ed);
  EXPECT_EQ(t.ed.settings.speech_device, 0);
  SpeechToggle(t.ed);
  EXPECT_EQ(t.ed.settings.speech_device, 3);
  // A menu answer out of range keeps the device.
  t.keyboard.console_text("9");
  SpeechDeviceSelect(t.ed);
  EXPECT_EQ(t.ed.settings.speech_device, 3);
}

TEST(SpeechCommands, SpeedAnsweredOutOfRangeSendsNothing) {
  CommandEditor t(1);
  t.keyboard.console_text("7");
  SpeechSpeed(t.ed);
  // The speed is kept as a digit character, not a number. The answer 7 is refused and the '3' from
  // before stays.
  EXPECT_EQ(t.ed.settings.speech_speed, '3');
  const std::string prompt_bytes = t.port->bytes;
  // The capture can hold the spoken prompt, so the test looks for the speed command instead of
  // expecting no bytes.
  EXPECT_EQ(prompt_bytes.find("@S"), std::string::npos);
  t.port->bytes.clear();
  t.keyboard.console_text("5");
  SpeechSpeed(t.ed);
  EXPECT_EQ(t.ed.settings.speech_speed, '5');
  EXPECT_NE(t.port->bytes.find("@S5\r\n"), std::string::npos);
}

TEST(SpeechCommands, ReadCharKnowsNumbersFromKana) {
  // Columns count from 1, so column 2 of "#C" is the C. The cell alone does not settle the
  // reading: C is 3 after the number sign and ｳ after A.
  const struct {
    std::string line;
    int column;
    std::string heard;
  } cases[] = {
      {"#C", 2, "3、"},  // after the number sign C is the digit 3
      {"AC", 2, "ｳ"},    // in a kana word it is ｳ
      {"AC", 3, ""},     // past the text nothing is said
      {"@*", 2, "ｷｬ"},   // with the cell before it as a prefix
  };
  for (const auto& c : cases) {
    CommandEditor t(1);
    test::build_document(t.ed, {c.line});
    t.ed.doc.cursor_column = c.column;
    ReadChar(t.ed);
    EXPECT_EQ(t.heard_joined(), c.heard) << c.line << " at " << c.column;
  }
}

TEST(SpeechCommands, SettingsToggleAndSayTheirNewState) {
  CommandEditor t(1);
  EchoCharLineToggle(t.ed);
  EXPECT_TRUE(t.ed.settings.speak_on_move);
  EXPECT_EQ(t.heard_joined(), "ﾓｼﾞ、ｷﾞｮｰﾖﾐｱｹﾞ ｵﾝ");
  BreathToggle(t.ed);
  EXPECT_TRUE(t.ed.settings.breath_pause);
  EXPECT_EQ(t.heard_joined(), "ｲｷﾂｷﾞｵﾝ");
  PageLineReadToggle(t.ed);
  EXPECT_TRUE(t.ed.speech.read_page_lines);
  EXPECT_EQ(t.heard_joined(), "ﾍﾟｰｼﾞｷﾞｮｰ ﾖﾑ");
  ReadModeBraille(t.ed);
  EXPECT_EQ(t.ed.settings.read_mode, 0);
  t.keyboard.console_text("2");
  // Drops what the previous command said, as heard_joined was not called after it.
  t.port->bytes.clear();
  ReadModeMenu(t.ed);
  // The menu counts from 1 and the setting from 0, so the answer 2 selects mode 1. The mode was 0
  // before, so the change is visible.
  EXPECT_EQ(t.ed.settings.read_mode, 1);
}

TEST(SpeechCommands, ReadLinePartsAroundTheCursor) {
  // The cell under the cursor belongs to both halves: at column 2 of "ABC" the reading up to the
  // cursor gives ｱｲ and the reading from it ｲｳ.
  const struct {
    void (*command)(Editor&);
    std::string heard;
  } cases[] = {
      {ReadLine, "ｱｲｳ"},
      {ReadLineToCursor, "ｱｲ"},
      {ReadLineFromCursor, "ｲｳ"},
      {ReadWord, "ｱｲｳ"},
  };
  for (const auto& c : cases) {
    CommandEditor t(1);
    test::build_document(t.ed, {"ABC"});
    t.ed.doc.cursor_column = 2;
    c.command(t.ed);
    EXPECT_EQ(t.heard_joined(), c.heard);
    // The reading commands must leave speech buffered, or the next message would wait on the
    // device byte by byte.
    EXPECT_TRUE(t.ed.speech.buffered);
  }
}

TEST(SpeechCommands, StatusReportSpeaksTheFileNameAsItStands) {
  CommandEditor t(1);
  test::build_document(t.ed, {"ABC"});
  // The "%S" in the name must come out unchanged; it would be lost or replaced if the name were
  // used as a format string.
  t.ed.doc.document_name = "A:/BOOKS/100%S.TVO";
  StatusReport(t.ed);
  const std::string heard = t.heard_joined();
  // Searching backwards from position 0 can match at the start alone, so this tests how the report
  // begins and leaves the rest open.
  EXPECT_EQ(heard.rfind("1ﾍﾟｰｼﾞ、 1ﾉ 1|ﾌｧｲﾙﾒｲ A:/BOOKS/100%S.TVO|32ﾏｽ 22ｷﾞｮｰ", 0), 0u) << heard;
  EXPECT_NE(heard.find("ﾛｸﾃﾝF"), std::string::npos) << heard;
  EXPECT_FALSE(t.ed.speech.device2_cr);
}

TEST(SpeechCommands, TheStatusReportEndsEachUtteranceOfDevice2WithACarriageReturn) {
  CommandEditor t(2);
  test::build_document(t.ed, {"ABC"});
  StatusReport(t.ed);
  // A1 0A ends an utterance for device 2; the carriage return after it is the extra byte of the
  // report.
  EXPECT_NE(t.port->bytes.find("\xA1\x0A\r"), std::string::npos);
  // Without this the carriage returns of the report would still be found by the last check.
  t.port->bytes.clear();
  speak_message(t.ed, "A");
  EXPECT_EQ(t.port->bytes.find("\r"), std::string::npos) << "only during the report";
}

}  // namespace
}  // namespace tevo
