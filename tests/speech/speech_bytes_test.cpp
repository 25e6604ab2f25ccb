#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "speech/capture_port.h"
#include "speech/speech.h"
#include "speech/speech_driver.h"
#include "support/screen_dump.h"
#include "support/test_editor.h"
#include "ui/messages.h"

namespace tevo {
namespace {

using test::CapturePort;

// An editor whose speech device is `device`, with a capture behind its port.
struct SpeechEditor {
  explicit SpeechEditor(int device) {
    t.ed.settings.speech_device = device;
    t.ed.speech.port = port;
  }
  std::string bytes() const { return port->bytes; }
  test::TestEditor t;
  std::shared_ptr<CapturePort> port = std::make_shared<CapturePort>();
};

std::string hex(std::string_view s) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

const std::string kError = sj("ｴ'ﾗｰ~ ﾖｰｼｶﾞ ｱﾘﾏｾ*ﾝ");
const std::string kEsc = "\x1B";

struct ByteCase {
  int device;
  std::string text;
  bool breath;
  std::string expected;
};

TEST(SpeechBytes, EachDeviceGetsItsOwnFormOfAMessage) {
  const std::string jis_error =  // エ ラ ー 、 ヨ ー シ ガ ア リ マ セ ン in JIS
      "\x25\x28\x25\x69\x21\x3C\x21\x22\x25\x68\x21\x3C\x25\x37\x25\x2C\x25\x22\x25\x6A\x25\x5E"
      "\x25\x3B\x25\x73";
  const ByteCase cases[] = {
      {1, kError, false, "@P3\r\n@T\r\n![1]" + sj("ｴ^ﾗｰ, ﾖｰｼｶﾞ ｱﾘﾏｾ^{2}ﾝ") + "\r\n"},
      {1, kError, true, "@P3\r\n@T\r\n![1]" + sj("ｴ^ﾗｰ,, ﾖｰｼｶﾞ, ｱﾘﾏｾ^{2}ﾝ,") + "\r\n"},
      {2, kError, false, kEsc + "H" + kEsc + "K" + jis_error + kEsc + "H\xA1\x0A"},
      {3, kError, false,
       "\x02\x81"
       "F3 \x03\x02\x81" +
           sj("ｴ'ﾗｰ") + "\xA4 " + sj("ﾖｰｼｶﾞ ｱﾘﾏｾ*ﾝ") + "\x03"},
      {4, kError, false,
       "\x02\x81H4 \x03\x02\x81" + sj("ｴ'ﾗｰ") + "\xA4:R9 " + sj("ﾖｰｼｶﾞ") + ":R9 " + sj("ｱﾘﾏｾ*ﾝ") +
           ":R9:R9\x03"},
      {6, kError, false, " \\F \x03 " + sj("ｴﾗｰ") + "\xA4" + sj("ﾖｰｼｶﾞｱﾘﾏｾﾝ") + "\x03"},
      // Letters and digits: device 1 reads them, the board devices get their names.
      {1, "A1", false, "@P3\r\n@T\r\n![1]A1\r\n"},
      {4, "a1", false, "\x02\x81H4 \x03\x02\x81" + sj("ｴ'ｰｲﾁ") + ":R9:R9\x03"},
      {7, "A1", false, "\x02\x81H4 \x03\x02\x81" + sj("ｴ'ｰｲﾁ") + ":R9:R9\x03"},
      // Two blanks are one, a blank at the end none.
      {1, sj("ｱ  ｲ "), false, "@P3\r\n@T\r\n![1]" + sj("ｱ ｲ") + "\r\n"},
      // ﾁﾞ becomes ｼﾞ for device 1 only.
      {1, sj("ﾁﾞ"), false, "@P3\r\n@T\r\n![1]" + sj("ｼﾞ") + "\r\n"},
      {3, sj("ﾁﾞ"), false,
       "\x02\x81"
       "F3 \x03\x02\x81" +
           sj("ﾁﾞ") + "\x03"},
      // A format character in the text is spoken as it stands.
      {1, "A%sB%n", false, "@P3\r\n@T\r\n![1]A%SB%N\r\n"},
      // A double-byte character goes to device 2 as its JIS code; a lead byte at the end of the
      // text stands alone and is dropped.
      {2, "\x88\x9F", false, kEsc + "H" + kEsc + "K\x30\x21" + kEsc + "H\xA1\x0A"},
      {2, sj("ｱ") + "\x88", false, kEsc + "H" + kEsc + "K\x25\x22" + kEsc + "H\xA1\x0A"},
      {2, sj("ｳﾞﾊﾟ"), false, kEsc + "H" + kEsc + "K\x25\x56\x25\x51" + kEsc + "H\xA1\x0A"},
  };
  for (const ByteCase& c : cases) {
    SpeechEditor s(c.device);
    s.t.ed.settings.breath_pause = c.breath;
    if (c.breath) {
      // speak_message speaks with breath pauses off; the breath value is speak_text's.
      SpeechLink link{s.t.ed.speech, s.t.ed.settings, s.port.get(), nullptr, nullptr};
      speech_command(link, SpeechCommand::MainVoice);
      speech_command(link, SpeechCommand::TextMode);
      speak_text(link, c.text, true);
    } else {
      speak_message(s.t.ed, c.text);
    }
    EXPECT_EQ(hex(s.bytes()), hex(c.expected)) << "device " << c.device << " text " << hex(c.text);
  }
}

TEST(SpeechBytes, LiteralModeSpeaksTheMarks) {
  const struct {
    int device;
    std::string expected;
  } cases[] = {
      {1, "@P3\r\n@R\r\n!'*?~\r\n"},
      {3,
       "\x02\x81"
       "F3 \x03\x02\x81" +
           sj("ｼﾝｸﾞﾙｸｵ'ｰﾄｺﾒｼﾞ'ﾙｼｸｴ'ｯｼｮﾝ") + "\x03"},
      {2, kEsc + "H" + sj("ｼﾝｸﾞﾙｸｵ'ｰﾄｺﾒｼﾞ'ﾙｼｸｴ'ｯｼｮﾝ") + kEsc + "K\x21\x22" + kEsc + "H\xA1\x0A"},
  };
  for (const auto& c : cases) {
    SpeechEditor s(c.device);
    speak_literal(s.t.ed, "'*?~");
    if (c.device == 3) {
      // ~ has no name row of its own here: it is the row of 0x7E, outside the table.
      EXPECT_EQ(hex(s.bytes().substr(0, c.expected.size())), hex(c.expected));
    } else {
      EXPECT_EQ(hex(s.bytes()), hex(c.expected)) << "device " << c.device;
    }
  }
}

TEST(SpeechBytes, SpeedBytesPerDevice) {
  const struct {
    int device;
    int speed;
    std::string expected;
  } cases[] = {
      {1, '1', "@S1\r\n"},
      {1, '5', "@S5\r\n"},
      {2, '1', kEsc + "H  \\S8\r\n"},
      {2, '5', kEsc + "H  \\S4\r\n"},
      {3, '1', "\x02\x05\x03\x02\x06\x03\x02\x81S9 \x03"},
      {4, '1', "\x02\x81\x03\x02\x81S9 \x03"},
      {5, '3', "\x02\x81\x03\x02\x81S7 \x03"},
      {6, '1', "  \\S8\x03"},
      {7, '5', "\x02\x81\x03\x02\x81S5 \x03"},
  };
  for (const auto& c : cases) {
    SpeechEditor s(c.device);
    s.t.ed.settings.speech_speed = c.speed;
    speech_command(s.t.ed, SpeechCommand::SetSpeed);
    EXPECT_EQ(hex(s.bytes()), hex(c.expected)) << "device " << c.device;
  }
}

TEST(SpeechBytes, LongTextsAreCutAtABlankAfter40BytesOrAnywhereAfter50) {
  const std::string sixty(60, 'A');
  const std::string blank_at_42 = std::string(41, 'A') + " " + std::string(18, 'A');
  const struct {
    int device;
    std::string text;
    std::string expected_text;
  } cases[] = {
      {1, sixty, "![1]" + std::string(51, 'A') + "\r\n![1]" + std::string(9, 'A') + "\r\n"},
      {1, blank_at_42, "![1]" + std::string(41, 'A') + " \r\n![1]" + std::string(18, 'A') + "\r\n"},
      {1, std::string(50, 'A'), "![1]" + std::string(50, 'A') + "\r\n"},
      // Device 2 is never cut.
      {2, sixty, ""},
  };
  for (const auto& c : cases) {
    SpeechEditor s(c.device);
    speak_message(s.t.ed, c.text);
    if (c.device == 2) {
      const std::string b = s.bytes();
      EXPECT_EQ(b.find("\xA1\x0A"), b.size() - 2) << "one utterance";
    } else {
      EXPECT_EQ(s.bytes(), "@P3\r\n@T\r\n" + c.expected_text);
    }
  }
}

TEST(SpeechBytes, VoiceAndModeAreSentOnlyWhenTheyChangeOrAfterAFlush) {
  SpeechEditor s(1);
  speak_message(s.t.ed, "A");
  speak_message(s.t.ed, "B");
  EXPECT_EQ(s.bytes(), "@P3\r\n@T\r\n![1]A\r\n![1]B\r\n");
  s.port->bytes.clear();
  speak_document(s.t.ed, "C");
  EXPECT_EQ(s.bytes(), "@P5\r\n![1]C\r\n");
  s.port->bytes.clear();
  speech_flush(s.t.ed);
  EXPECT_EQ(s.bytes(), "") << "a flush sends nothing to the device";
  EXPECT_EQ(s.port->flushes, 1) << "the software synthesizer is told to stop";
  speak_message(s.t.ed, "D");
  EXPECT_EQ(s.bytes(), "@P3\r\n@T\r\n![1]D\r\n");
}

TEST(SpeechBytes, NothingAtAllWithoutADevice) {
  SpeechEditor s(0);
  speak_message(s.t.ed, "ABC");
  echo_cell(s.t.ed, 0, 'A');
  speech_command(s.t.ed, SpeechCommand::SetSpeed);
  EXPECT_EQ(s.bytes(), "");
  EXPECT_EQ(speech_queued_bytes(s.t.ed), 0u);
}

TEST(SpeechBytes, EchoedCells) {
  const std::string head = "@P3\r\n@T\r\n![1]";
  const struct {
    uint8_t previous, cell;
    bool typing;
    std::string expected;
    int tones;
  } cases[] = {
      {'@', '*', true, head + sj("ｷｬ") + "\r\n", 0},
      {0, '1', true, "@P5\r\n@T\r\n![1]" + sj("ﾂ") + "\r\n", 0},
      {0, 0x22, true, "", 1},
      {0x22, '*', false, head + sj("ｶﾞ") + "\r\n", 0},
      {0x22, '1', false, "@P5\r\n@T\r\n![1]" + sj("ｽﾞ") + "\r\n", 0},
      {',', 'U', false, head + sj("ﾊﾟ") + "\r\n", 0},
      {'5', 'U', false, head + sj("ﾌｧ") + "\r\n", 0},
      {'A', '*', false, head + sj("ｶ") + "\r\n", 0},
      // Dots 2 3 6: each dot's number in the alternate voice, then a short break.
      {0, '8', false,
       "@P5\r\n@T\r\n![1]" + sj("ﾆ^ｲ") + "\r\n![1]" + sj("ｻﾝ") + "\r\n![1]" + sj("ﾛｸ") +
           "\r\n![1],\r\n",
       0},
      {0, '#', false, "@P5\r\n@T\r\n![1]" + sj("ｽｰﾌ") + "\r\n", 0},
  };
  for (const auto& c : cases) {
    SpeechEditor s(1);
    speech_set_typing(s.t.ed, c.typing);
    echo_cell(s.t.ed, c.previous, c.cell);
    EXPECT_EQ(hex(s.bytes()), hex(c.expected)) << "cell " << c.cell << " after " << c.previous;
    EXPECT_EQ(s.t.speaker.tones(), c.tones);
  }
}

TEST(SpeechQueue, BytesWaitWhileTheDeviceIsBusyAndMoveOneAPump) {
  SpeechEditor s(3);
  s.port->is_busy = true;
  speak_message(s.t.ed, "AB");
  const size_t queued = speech_queued_bytes(s.t.ed);
  EXPECT_GT(queued, 0u);
  EXPECT_EQ(s.bytes(), "");
  s.port->is_busy = false;
  speech_pump(s.t.ed);
  EXPECT_EQ(s.bytes().size(), 1u) << "one byte a pump";
  speech_drain(s.t.ed);
  EXPECT_EQ(speech_queued_bytes(s.t.ed), 0u);
  EXPECT_EQ(s.bytes().size(), queued);
}

// The ring holds 1536 bytes; a full one waits for the device and is drained to 1024 before the
// producer goes on, and a stop during the wait drops the rest.
TEST(SpeechQueue, AFullRingWaitsForTheDeviceAndEndsOnTheStopKey) {
  Settings settings;
  settings.speech_device = 1;
  SpeechState state;
  CapturePort port;
  port.is_busy = true;
  int polls = 0;
  int stop_after = -1;
  SpeechLink link{state, settings, &port, nullptr, [&] {
                    ++polls;
                    if (stop_after >= 0 && polls >= stop_after) return -1;
                    if (polls > 100000) port.is_busy = false;  // the device wakes up
                    return 0;
                  }};
  for (int i = 0; i < 1535; ++i) speech_put_byte(link, static_cast<uint8_t>('0' + i % 10));
  EXPECT_EQ(state.queue.count, 1535u);
  EXPECT_EQ(port.bytes, "");

  // The device wakes after a while: the producer goes on once 1024 are left.
  polls = 0;
  speech_put_byte(link, 'X');
  // 511 bytes to get down to 1024, then the pump after storing the new byte moves one more.
  EXPECT_EQ(port.bytes.size(), 512u);
  EXPECT_EQ(port.bytes.substr(0, 10), "0123456789");
  EXPECT_EQ(state.queue.count, 1024u);

  // Full again and the device asleep: ESC ends the wait, the byte is lost, the queue empty.
  port.bytes.clear();
  port.is_busy = true;
  polls = 0;
  stop_after = -1;
  while (state.queue.count < 1535) speech_put_byte(link, 'Y');
  polls = 0;
  stop_after = 50;
  speech_put_byte(link, 'Z');
  EXPECT_TRUE(state.stop);
  EXPECT_EQ(state.queue.count, 0u);
  EXPECT_EQ(port.bytes, "");
}

TEST(SpeechQueue, ADirectByteWaitsForTheDeviceUntilTheStopKey) {
  Settings settings;
  settings.speech_device = 5;
  SpeechState state;
  state.buffered = false;
  CapturePort port;
  port.is_busy = true;
  int polls = 0;
  SpeechLink link{state, settings, &port, nullptr, [&] { return ++polls >= 3 ? -1 : 0; }};
  speech_put_byte(link, 'A');
  EXPECT_EQ(port.bytes, "") << "the byte is dropped";
  EXPECT_TRUE(state.stop);
}

TEST(SpeechBoard, AMissingBoardSwitchesSpeechOff) {
  const struct {
    int device;
    std::string message;
  } cases[] = {
      {4, "ＡＯＫボードがつながっていません"},
      {7, "BRPC ボードがつながっていません"},
      {6, "しゃべりん坊ボードがつながっていません"},
  };
  for (const auto& c : cases) {
    SpeechEditor s(c.device);
    s.port->is_present = false;
    s.t.keyboard.tap(platform::scan::space, 2000);
    EXPECT_FALSE(check_speech_board(s.t.ed));
    EXPECT_EQ(s.t.ed.settings.speech_device, 0);
    EXPECT_EQ(s.t.speaker.beeps() + s.t.speaker.tones() >= 3, true);
    const std::string row = test::screen_row(s.t.screen, message_row(s.t.ed));
    EXPECT_NE(row.find(c.message), std::string::npos) << row;
  }
  SpeechEditor present(4);
  EXPECT_TRUE(check_speech_board(present.t.ed));
  EXPECT_EQ(present.t.ed.settings.speech_device, 4);
}

TEST(SpeechToggle, OffRemembersTheDeviceAndOnComesBack) {
  SpeechEditor s(3);
  EXPECT_FALSE(speech_toggle(s.t.ed));
  EXPECT_EQ(s.t.ed.settings.speech_device, 0);
  speak_message(s.t.ed, "A");
  EXPECT_EQ(s.bytes(), "");
  EXPECT_TRUE(speech_toggle(s.t.ed));
  EXPECT_EQ(s.t.ed.settings.speech_device, 3);
}

}  // namespace
}  // namespace tevo
