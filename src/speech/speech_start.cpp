/*
 * Settles what stands behind the speech port and tells the user the outcome. start_speech opens
 * the speech, then checks the board, then applies the speed digit, in that order. open_speech
 * reads the settings and tries either the device file or the engines; it leaves SpeechState with a
 * port and its name, or with no port and engine_name "none", and either result stops a later call
 * from trying again.
 */
#include "speech/speech_start.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "shell/program_directory.h"
#include "speech/device_file_port.h"
#include "speech/soft_synth_port.h"
#include "speech/speech.h"
#include "speech/speech_engine.h"
#include "ui/message_route.h"

namespace tevo {
namespace {

// The carriage return counts as blank, so a file with CR LF line ends parses like one with LF
// alone.
std::string trimmed(std::string_view s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  const size_t e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}

// A missing file is no problem and yields the defaults, so engine stays "auto".
SpeechConfig read_config_file(std::vector<std::string>* problems) {
  std::ifstream in(program_directory() + "TEVO.SPK");
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  return parse_speech_config(text.str(), problems);
}

// The file and engine names reach the message as they are (ASCII, or shown as '?').
std::string ascii(std::string_view s) {
  // Works byte by byte: a two-byte character comes out as two '?'.
  std::string out;
  for (char c : s) out += (static_cast<unsigned char>(c) < 0x80 && c >= 0x20) ? c : '?';
  return out;
}

void say_speech_used(Editor& ed, const std::string& name) {
  const bool speechd = name == "speech-dispatcher";
  const bool espeak = name == "espeak-ng";
  const std::string spoken = speechd ? sj("ｵﾝｾｰ ｽﾋﾟ'ｰﾁ ﾃﾞｨｽﾊﾟ'ｯﾁｬｰ")
                             : espeak ? sj("ｵﾝｾｰ ｲｰｽﾋﾟ'ｰｸ")
                                      : sj("ｵﾝｾｰ ｿ'ｳﾁ");
  const std::string plain = speechd ? sj("ｵﾝｾｲ ｽﾋﾟｰﾁ ﾃﾞｨｽﾊﾟｯﾁｬｰ")
                            : espeak ? sj("ｵﾝｾｲ ｲｰｽﾋﾟｰｸ")
                                     : sj("ｵﾝｾｲ ｿｳﾁ");
  send_message(ed, {.spoken = spoken, .plain = plain, .display = sj("音声: ") + ascii(name)});
}

void say_no_speech(Editor& ed, const std::string& why) {
  const std::string display = sj("音声が使えません: ") + ascii(why);
  ed.speech.notice = display;
  send_message(ed, {.spoken = sj("ｵﾝｾｰｶﾞ ﾂｶｴﾏｾ*ﾝ"),
                    .plain = sj("ｵﾝｾｲｶﾞ ﾂｶｴﾏｾﾝ"),
                    .display = display,
                    .beep = Beep::error,
                    .hold = true});
}

}  // namespace

SpeechConfig parse_speech_config(std::string_view text, std::vector<std::string>* problems) {
  SpeechConfig c;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    const std::string t = trimmed(line);
    if (t.empty() || t[0] == '#') continue;
    const size_t eq = t.find('=');
    // A line without '=' counts as a key with an empty value, so a bare "port" clears the port,
    // while a bare "engine" matches no accepted value and ends up among the problems.
    const std::string key = eq == std::string::npos ? t : trimmed(t.substr(0, eq));
    const std::string value = eq == std::string::npos ? "" : trimmed(t.substr(eq + 1));
    if (key == "engine" && (value == "auto" || value == "speech-dispatcher" ||
                            value == "espeak-ng" || value == "file" || value == "none")) {
      c.engine = value;
    } else if (key == "address") {
      c.address = value;
    } else if (key == "file") {
      c.file = value;
    } else if (key == "file_pace" && !value.empty() &&
               value.find_first_not_of("0123456789") == std::string::npos && value.size() < 5) {
      // At most four digits reach stoi, so it cannot overflow: 9999 is taken, 10000 goes to the
      // problems.
      c.file_pace_ms = std::stoi(value);
    } else if (key == "port") {
      c.port = value;
    } else {
      problems->push_back(t);
    }
  }
  return c;
}

void open_speech(Editor& ed) {
  SpeechState& st = ed.speech;
  if (st.port != nullptr || st.engine_name == "none") return;
  std::vector<std::string> problems;
  const SpeechConfig c = read_config_file(&problems);
  std::string error;
  if (!problems.empty()) {
    // A setting that cannot be followed is not guessed at: no speech, and the line named.
    st.engine_name = "none";
    say_no_speech(ed, "TEVO.SPK: " + problems.front());
    return;
  }
  if (!c.port.empty()) {
    // A named device is the only candidate: if it cannot be opened, no engine is tried and the
    // error goes to the message at the end.
    if (auto port = open_device_file_port(c.port, &error)) {
      st.port = std::move(port);
      st.engine_name = c.port;
      say_speech_used(ed, c.port);
      return;
    }
  } else if (c.engine != "none") {
    std::unique_ptr<SpeechEngine> engine;
    if (c.engine == "file") {
      engine = open_text_file_engine(c.file, c.file_pace_ms, &error);
    } else {
      if (c.engine == "auto" || c.engine == "speech-dispatcher") {
        engine = open_speechd_engine(c.address, &error);
      }
      if (engine == nullptr && (c.engine == "auto" || c.engine == "espeak-ng")) {
        // With "auto" both reasons are kept, joined by "; ", so the message tells why neither
        // engine opened.
        std::string espeak_error;
        engine = open_espeak_engine(&espeak_error);
        if (engine == nullptr) error += error.empty() ? espeak_error : "; " + espeak_error;
      }
    }
    if (engine != nullptr) {
      // The name is taken first, because the engine is moved into the port on the next line.
      const std::string name = engine->name();
      st.port = std::make_shared<SoftSynthPort>(std::move(engine), ed.settings.speech_speed);
      st.engine_name = name;
      say_speech_used(ed, name);
      // The engine has the announcement before anything can flush it away.
      st.port->settle();
      return;
    }
  } else {
    error = "engine = none";
  }
  // Nothing answers: the editor goes on without speech, once told why.
  st.engine_name = "none";
  say_no_speech(ed, error);
}

void start_speech(Editor& ed) {
  if (!ed.settings.speech_on()) return;
  open_speech(ed);
  // When the board check fails, the speed command is left out.
  if (!check_speech_board(ed)) return;
  if (ed.shell.speed_digit_given) speech_command(ed, SpeechCommand::SetSpeed);
}

}  // namespace tevo
