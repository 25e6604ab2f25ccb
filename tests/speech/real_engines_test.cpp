#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "speech/soft_synth_port.h"
#include "speech/speech.h"
#include "speech/speech_engine.h"
#include "speech/speech_failure.h"
#include "support/private_speechd.h"
#include "support/screen_dump.h"
#include "support/test_editor.h"
#include "ui/messages.h"

namespace tevo {
namespace {

// libespeak-ng renders what the editor speaks into samples, without a sound device: the audio
// is there, and more text makes more of it.
TEST(RealEngines, EspeakRendersASpokenMessage) {
  std::vector<short> samples;
  std::string error;
  auto engine = open_espeak_engine(&error, [&](const short* wav, int count) {
    samples.insert(samples.end(), wav, wav + count);
  });
  ASSERT_NE(engine, nullptr) << error;
  test::TestEditor t;
  t.ed.settings.speech_device = 1;
  auto synth = std::make_shared<SoftSynthPort>(std::move(engine), '3');
  t.ed.speech.port = synth;

  speak_message(t.ed, sj("ﾃﾞｰﾀ"));
  synth->settle();
  const size_t short_message = samples.size();
  EXPECT_GT(short_message, 2000u);
  int peak = 0;
  for (short s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_GT(peak, 1000) << "not silence";

  samples.clear();
  speak_message(t.ed, sj("ﾃﾞｰﾀｶﾞ ｱﾘﾏｾ*ﾝ~ ﾎｶﾝ ｼﾏ*ｽｶ?"));
  synth->settle();
  EXPECT_GT(samples.size(), short_message * 2);
}

struct SpeechdEditor {
  explicit SpeechdEditor(test::PrivateSpeechd& server, int speed) {
    std::string error;
    auto engine = open_speechd_engine(server.address(), &error);
    EXPECT_NE(engine, nullptr) << error;
    if (engine == nullptr) return;
    t.ed.settings.speech_device = 4;
    t.ed.settings.speech_speed = speed;
    synth = std::make_shared<SoftSynthPort>(std::move(engine), speed);
    t.ed.speech.port = synth;
  }
  test::TestEditor t;
  std::shared_ptr<SoftSynthPort> synth;
};

// A private speech-dispatcher receives the editor's text in Japanese at the rate of the speed
// setting, and a cancel when speech is flushed.
TEST(RealEngines, SpeechDispatcherHearsTextLanguageRateAndCancel) {
  test::PrivateSpeechd server;
  ASSERT_EQ(server.error, "");
  SpeechdEditor s(server, '5');
  ASSERT_NE(s.synth, nullptr);

  speak_message(s.t.ed, sj("ﾃｽﾄ ﾃﾞｽ"));
  s.synth->settle();
  const size_t lang = server.wait_for("SET SELF LANGUAGE ja");
  EXPECT_NE(lang, std::string::npos);
  EXPECT_NE(server.wait_for("SET SELF RATE 60"), std::string::npos);
  EXPECT_NE(server.wait_for("DATA:|ﾃｽﾄ ﾃﾞｽ"), std::string::npos);

  s.t.ed.settings.speech_speed = '1';
  speech_command(s.t.ed, SpeechCommand::SetSpeed);
  speak_message(s.t.ed, sj("ﾂｷﾞ"));
  s.synth->settle();
  EXPECT_NE(server.wait_for("SET SELF RATE -60"), std::string::npos);
  EXPECT_NE(server.wait_for("DATA:|ﾂｷﾞ"), std::string::npos);

  // ESC while a text is read straight to the device: the text ends at once and the reset
  // that follows a stopped reading cancels what the server is saying.
  std::string long_text;
  for (int i = 0; i < 40; ++i) long_text += sj("ﾅｶﾞｲ ﾌﾞﾝｼｮｳ ");
  speech_set_buffered(s.t.ed, false);
  s.t.keyboard.tap(platform::scan::esc, 5);
  speak_message(s.t.ed, long_text);
  EXPECT_TRUE(speech_stopped(s.t.ed));
  speech_command(s.t.ed, SpeechCommand::ResetDevice);
  s.synth->settle();
  EXPECT_NE(server.wait_for("CANCEL SELF"), std::string::npos);
  // The text comes in a dozen utterances; the one under way when ESC came may have gone out.
  std::istringstream log(server.log());
  int parts = 0;
  for (std::string line; std::getline(log, line);) {
    const bool data = line.find("DATA:|") != std::string::npos;
    parts += data &&
             (line.find("ﾅｶﾞｲ") != std::string::npos || line.find("ﾌﾞﾝｼｮｳ") != std::string::npos);
  }
  EXPECT_LE(parts, 2) << "the long text stopped at ESC";
}

// The server dying is noticed at the next utterance and said once; the editor goes on.
TEST(RealEngines, ASpeechDispatcherThatDiesIsReportedOnce) {
  test::PrivateSpeechd server;
  ASSERT_EQ(server.error, "");
  SpeechdEditor s(server, '3');
  ASSERT_NE(s.synth, nullptr);
  speak_message(s.t.ed, "A");
  s.synth->settle();
  ASSERT_NE(server.wait_for("DATA:|"), std::string::npos);
  server.kill();
  for (int i = 0; i < 3; ++i) {
    speak_message(s.t.ed, "B");
    s.synth->settle();
  }
  report_speech_failure(s.t.ed);
  EXPECT_NE(test::screen_row(s.t.screen, message_row(s.t.ed)).find("音声エンジンが止まりました"),
            std::string::npos);
  const int sounds = s.t.speaker.beeps() + s.t.speaker.tones();
  speak_message(s.t.ed, "C");
  s.synth->settle();
  report_speech_failure(s.t.ed);
  EXPECT_EQ(s.t.speaker.beeps() + s.t.speaker.tones(), sounds);
}

}  // namespace
}  // namespace tevo
