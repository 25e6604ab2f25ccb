/*
 * Checks how the text of the speech settings is parsed and how an editor starts speech from it.
 * The parser tests need no editor. The start tests write a TEVO.SPK into a temporary directory,
 * point TEVO_HOME at it, and then look at the port, the message row and the sounds of a test
 * editor. The settings must be in place before start_speech runs, so SpeechHome is built first.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "speech/soft_synth_port.h"
#include "speech/speech.h"
#include "speech/speech_start.h"
#include "support/screen_dump.h"
#include "support/test_editor.h"
#include "ui/messages.h"

namespace tevo {
namespace {

TEST(SpeechConfig, SettingsAndTheLinesNotUnderstood) {
  std::vector<std::string> problems;
  const SpeechConfig c = parse_speech_config(
      "# comment\n engine = file \nfile=/tmp/x\nfile_pace = 12\nport =\nengine = festival\nloud\n",
      &problems);
  // The later "engine = festival" is reported and leaves the earlier value standing.
  EXPECT_EQ(c.engine, "file");
  EXPECT_EQ(c.file, "/tmp/x");
  EXPECT_EQ(c.file_pace_ms, 12);
  // A setting with nothing after the equals sign is accepted as empty and is not listed as a
  // problem.
  EXPECT_EQ(c.port, "");
  EXPECT_EQ(problems, (std::vector<std::string>{"engine = festival", "loud"}));
}

TEST(SpeechConfig, TheInstalledSampleChangesNothing) {
  std::ifstream in(TEVO_SOURCE_DIR "/data/TEVO.SPK");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> problems;
  const SpeechConfig c = parse_speech_config(text.str(), &problems);
  EXPECT_EQ(problems, std::vector<std::string>{});
  EXPECT_EQ(c.engine, "auto");
  EXPECT_EQ(c.port, "");
}

// The program's directory of a test, with its TEVO.SPK.
struct SpeechHome {
  explicit SpeechHome(const std::string& settings) {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char dir[] = "/tmp/tevo-spk-XXXXXX";
    path = ::mkdtemp(dir);
    // The unnamed stream closes at the end of this statement, which puts the settings on disk
    // before they are read.
    std::ofstream(path + "/TEVO.SPK") << settings;
    ::setenv("TEVO_HOME", path.c_str(), 1);
  }
  // TEVO_HOME belongs to the whole process and is unset here, not restored, so two of these must
  // not live at once.
  ~SpeechHome() {
    ::unsetenv("TEVO_HOME");
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path + "/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string path;
};

TEST(SpeechStart, TheChosenEngineSpeaksAndSaysSo) {
  SpeechHome home("engine = file\nfile = " + std::string("/tmp") + "/tevo-spk-transcript\n");
  // The path is fixed, so a transcript left by an earlier run could otherwise satisfy the search
  // below.
  std::filesystem::remove("/tmp/tevo-spk-transcript");
  test::TestEditor t;
  t.ed.settings.speech_device = 3;
  start_speech(t.ed);
  ASSERT_NE(t.ed.speech.port, nullptr);
  EXPECT_EQ(t.ed.speech.engine_name, "text file");
  EXPECT_NE(test::screen_row(t.screen, message_row(t.ed)).find("音声: text file"),
            std::string::npos);
  speak_message(t.ed, sj("ﾃｽﾄ"));
  t.ed.speech.port->settle();
  std::ifstream in("/tmp/tevo-spk-transcript");
  std::stringstream s;
  s << in.rdbuf();
  // The speech_device of 3 set above is expected back as speed=3.
  EXPECT_NE(s.str().find("say speed=3 voice=main ﾃｽﾄ"), std::string::npos) << s.str();
  std::filesystem::remove("/tmp/tevo-spk-transcript");
}

TEST(SpeechStart, AWrongSettingIsNamedAndTheEditorGoesOnSilently) {
  const struct {
    std::string settings;
    std::string shown;
  } cases[] = {
      {"engine = festival\n", "TEVO.SPK: engine = festival"},
      {"port = /nonexistent/lp0\n", "/nonexistent/lp0"},
      {"engine = file\nfile = /nonexistent/dir/t.txt\n", "/nonexistent/dir/t.txt"},
      {"engine = speech-dispatcher\naddress = unix_socket:/nonexistent/s\n", "音声が使えません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    SpeechHome home(c.settings);
    test::TestEditor t;
    t.ed.settings.speech_device = 1;
    start_speech(t.ed);
    EXPECT_EQ(t.ed.speech.port, nullptr);
    const std::string row = test::screen_row(t.screen, message_row(t.ed));
    EXPECT_NE(row.find("音声が使えません"), std::string::npos) << row;
    // The last case expects only the general text; the others must also name the setting or path
    // that failed.
    EXPECT_NE(row.find(c.shown), std::string::npos) << row;
    // Beeps and tones are added up, so either kind of sound will do.
    EXPECT_GE(t.speaker.beeps() + t.speaker.tones(), 3);
    speak_message(t.ed, "A");  // nothing to speak to, nothing breaks
    // Asking again does not repeat the message.
    t.speaker.clear();
    open_speech(t.ed);
    EXPECT_EQ(t.speaker.sounds.size(), 0u);
  }
}

}  // namespace
}  // namespace tevo
