#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tevo {

struct Editor;

// What stands behind the speech ports, from TEVO.SPK in the program's directory:
//   engine = auto | speech-dispatcher | espeak-ng | file | none
//   address = a speech-dispatcher address (unix_socket:/path); empty for the user's own
//   file = the transcript file of engine "file"
//   file_pace = milliseconds a character that engine "file" takes, as a voice would
//   port = a device file where a real speech device is attached (then no engine is used)
struct SpeechConfig {
  std::string engine = "auto";
  std::string address;
  std::string file;
  std::string port;
  int file_pace_ms = 0;  // file_pace: milliseconds a character the transcript "speaks"
};

// Reads the settings text; a line it does not understand is named in `problems`.
SpeechConfig parse_speech_config(std::string_view text, std::vector<std::string>* problems);

// Opens the speech port once (at start with a device chosen, or when one is chosen later) and
// says which speech is used; without one the editor goes on silently after saying why.
void open_speech(Editor& ed);
// The start-up steps of the speech: the port, the board check, the speed from option V.
void start_speech(Editor& ed);

}  // namespace tevo
