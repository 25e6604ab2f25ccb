/*
 * Follows a message from the editor through the byte stream of its device into the software
 * synthesizer, which turns the bytes back into utterances for an engine. The engine here records
 * what it is given, so the tests compare words, voice and speed at the far end. It is called on
 * another thread than the test's, so the synthesizer has to settle before the record is read. Two
 * tests steer the engine through the shared log: one holds it at a gate, one makes it fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "speech/device_stream_reader.h"
#include "speech/recording_engine.h"
#include "speech/soft_synth_port.h"
#include "speech/speech.h"
#include "speech/speech_failure.h"
#include "support/screen_dump.h"
#include "support/test_editor.h"
#include "ui/messages.h"

namespace tevo {
namespace {

using test::EngineLog;
using test::RecordingEngine;

// An editor with a software synthesizer behind its speech port and a recording engine behind
// the synthesizer.
struct SynthEditor {
  explicit SynthEditor(int device) {
    t.ed.settings.speech_device = device;
    synth = std::make_shared<SoftSynthPort>(std::make_unique<RecordingEngine>(log), '3');
    t.ed.speech.port = synth;
  }
  // Waits for the synthesizer to finish, then copies the log. The log is not emptied, so a second
  // call returns the earlier utterances too.
  std::vector<Utterance> said() {
    synth->settle();
    return log.utterances();
  }
  // Declared first so that it is destroyed last: the engine keeps a reference to it, and the
  // synthesizer that owns the engine is held by both members below.
  EngineLog log;
  test::TestEditor t;
  std::shared_ptr<SoftSynthPort> synth;
};

std::string u8(std::string_view cp932) {
  return cp932_to_utf8_lossy(cp932);
}

// Whatever the device, the engine hears the words of the message without the marks that
// steer the device, in the voice and at the speed the stream set.
TEST(SoftSynth, EveryDevicesStreamIsHeardAsTheMessage) {
  const std::string error_text = sj("ｴ'ﾗｰ~ ﾖｰｼｶﾞ ｱﾘﾏｾ*ﾝ");
  const std::string spaced = "ｴﾗｰ、 ﾖｰｼｶﾞ ｱﾘﾏｾﾝ";
  // The message tells the devices apart by script and blanks: device 2 gives full-width text,
  // device 6 drops the blanks. "A1" stays as it is on devices 1 and 6, while 3, 4, 5 and 7 get the
  // names ｴｰ and ｲﾁ.
  const struct {
    int device;
    std::string error_heard;
    std::string letters_heard;  // "A1"
  } cases[] = {
      {1, spaced, "A1"},   {2, "エラー、ヨーシガアリマセン", "Ａ１"},
      {3, spaced, "ｴｰｲﾁ"}, {4, spaced, "ｴｰｲﾁ"},
      {5, spaced, "ｴｰｲﾁ"}, {6, "ｴﾗｰ、ﾖｰｼｶﾞｱﾘﾏｾﾝ", "A1"},
      {7, spaced, "ｴｰｲﾁ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    SynthEditor s(c.device);
    speak_message(s.t.ed, error_text);
    speak_document(s.t.ed, "A1");
    // The speed changes between two messages, so the utterances already sent must keep '3' and the
    // last one alone carry '5'.
    s.t.ed.settings.speech_speed = '5';
    speech_command(s.t.ed, SpeechCommand::SetSpeed);
    speak_message(s.t.ed, sj("ﾃｽﾄ"));
    const auto said = s.said();
    const bool voices = c.device != 2;  // device 2 has one voice
    const std::string test_heard = c.device == 2 ? "テスト" : "ﾃｽﾄ";
    const std::vector<Utterance> expected = {
        {c.error_heard, '3', false},
        {c.letters_heard, '3', voices},
        {test_heard, '5', false},
    };
    // Stops here on a wrong count, since the loop indexes both lists by the same number.
    ASSERT_EQ(said.size(), expected.size());
    for (size_t i = 0; i < said.size(); ++i) {
      EXPECT_EQ(said[i].text, expected[i].text) << i;
      EXPECT_EQ(said[i].speed, expected[i].speed) << i;
      EXPECT_EQ(said[i].alternate_voice, expected[i].alternate_voice) << i;
    }
  }
}

TEST(SoftSynth, LongTextsArriveWhole) {
  // A text longer than any old message buffer, cut into utterances by the device layer.
  std::string text;
  // Six bytes a word make 720 bytes. Device 1 cuts at a blank after 40 bytes, here after seven
  // words (42 bytes), so no word is split.
  for (int i = 0; i < 120; ++i) text += sj("ｱｲｳｴｵ ");
  SynthEditor s(1);
  speak_message(s.t.ed, text);
  std::string heard;
  for (const auto& u : s.said()) heard += u.text;
  size_t kana = 0;
  // Counts words instead of comparing the whole string, which leaves the blanks at the cuts out of
  // the check.
  for (size_t at = 0; (at = heard.find("ｱｲｳｴｵ", at)) != std::string::npos; ++at) ++kana;
  EXPECT_EQ(kana, 120u);
}

TEST(SoftSynth, LiteralMarksAreReadByName) {
  SynthEditor s(1);
  speak_literal(s.t.ed, "A'B");
  const auto said = s.said();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].text, "AｼﾝｸﾞﾙｸｵｰﾄB");
}

TEST(SoftSynth, FlushDropsWhatIsNotSpokenAndCancelsTheEngine) {
  SynthEditor s(4);
  // Set before anything is spoken, so the first utterance already finds the gate shut.
  s.log.hold = true;
  speak_message(s.t.ed, "A");
  speak_message(s.t.ed, "B");
  speak_message(s.t.ed, "C");
  speech_flush(s.t.ed);
  // The gate opens after the flush; if it stayed shut, an utterance held in the engine would keep
  // said() waiting.
  s.log.open_gate();
  const auto said = s.said();
  // The first may already be with the engine; the others are gone.
  EXPECT_LE(said.size(), 1u);
  EXPECT_EQ(s.log.cancels, 1);
  speak_message(s.t.ed, "D");
  const auto after = s.said();
  ASSERT_FALSE(after.empty());
  // The last entry is compared because "A" may stand before it. Device 4 gets letters by name, so
  // "D" is ﾃﾞｰ.
  EXPECT_EQ(after.back().text, u8(sj("ﾃﾞｰ")));
}

TEST(SoftSynth, AnEngineThatDiesIsReportedOnce) {
  SynthEditor s(1);
  s.log.dead = true;
  speak_message(s.t.ed, "A");
  s.synth->settle();
  report_speech_failure(s.t.ed);
  EXPECT_NE(test::screen_row(s.t.screen, message_row(s.t.ed)).find("音声エンジンが止まりました"),
            std::string::npos);
  const int beeps_after_report = s.t.speaker.beeps() + s.t.speaker.tones();
  EXPECT_GE(beeps_after_report, 3);
  // The engine is still dead, so this utterance fails as well, yet the second report must add no
  // sound.
  speak_message(s.t.ed, "B");
  s.synth->settle();
  report_speech_failure(s.t.ed);
  EXPECT_EQ(s.t.speaker.beeps() + s.t.speaker.tones(), beeps_after_report) << "reported once";
}

TEST(SpokenText, MarksGoAndKanaStays) {
  // Steering marks vanish, runs of blanks shrink to one, a blank at the end goes, and a lead byte
  // without its trail byte is dropped.
  const struct {
    std::string cp932;
    std::string utf8;
  } cases[] = {
      {sj("ﾎｶﾝ ｼﾏ*ｽｶ? YN"), "ﾎｶﾝ ｼﾏｽｶ YN"},
      {sj("ｴ'ﾗｰ~ ﾖｰｼｶﾞ"), "ｴﾗｰ ﾖｰｼｶﾞ"},
      {"A  \xA4  B ", "A 、 B"},
      {sj("亜") + "\x88", "亜"},
  };
  for (const auto& c : cases) EXPECT_EQ(spoken_to_utf8(c.cp932), c.utf8);
}

}  // namespace
}  // namespace tevo
