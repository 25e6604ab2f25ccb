// The commands that switch between six-key and text input, romaji and kana, and the text input
// level.
#include <array>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "platform/cp932.h"
#include "speech/speech.h"
#include "ui/keyboard_input.h"
#include "ui/labels.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/status_line.h"

namespace tevo {
namespace {

// The key of dot 1 in each layout, which names it.
constexpr std::array<const char*, 6> kDotOneKeys = {"F", "O", "4", "J", "E", "1"};
constexpr std::array<const char*, 4> kLevelNames = {"ｾﾞﾛ", "1", "2", "3"};

// The f10 label and the status line follow the input mode; the terminal's key reporting too.
void show_input_mode(Editor& ed) {
  apply_text_input_mode(ed);
  set_input_method_label(ed);
  show_status(ed);
}

void speak_input_mode(Editor& ed) {
  const Settings& s = ed.settings;
  if (s.text_input != 0) {
    send_message(ed, {.spoken = s.text_input_romaji == 2 ? sj("ﾛｰﾏｼﾞ") : sj("ｶﾅ")});
    return;
  }
  // The dot-1 key letter is an utterance of its own.
  SpokenForm spoken = sj("ﾛｸﾃﾝ");
  if (s.keyboard_type >= 0 && s.keyboard_type < static_cast<int>(kDotOneKeys.size())) {
    spoken.parts.emplace_back(kDotOneKeys[static_cast<size_t>(s.keyboard_type)]);
  }
  send_message(ed, {.spoken = spoken});
}

}  // namespace

void InputModeToggle(Editor& ed) {
  ed.settings.text_input = ed.settings.text_input != 0 ? 0 : 1;
  show_input_mode(ed);
  speak_input_mode(ed);
}

void KanaRomajiToggle(Editor& ed) {
  Settings& s = ed.settings;
  if (s.text_input == 0) return;
  s.text_input_romaji = s.text_input_romaji == 2 ? 1 : 2;
  show_input_mode(ed);
  speak_input_mode(ed);
}

void InputModeCycle(Editor& ed) {
  Settings& s = ed.settings;
  if (s.text_input == 0) {
    s.text_input = 1;
    s.text_input_romaji = 2;
  } else if (s.text_input_romaji == 2) {
    s.text_input_romaji = 1;
  } else {
    s.text_input = 0;
  }
  show_input_mode(ed);
  speak_input_mode(ed);
}

void InputLevelCycle(Editor& ed) {
  Settings& s = ed.settings;
  s.text_input_level =
      s.text_input_level >= 0 && s.text_input_level < 3 ? s.text_input_level + 1 : 0;
  show_status(ed);
  send_message(ed, {.spoken = format_text(
                        sj("ﾚﾍﾞﾙ %s ").c_str(),
                        sj(kLevelNames[static_cast<size_t>(s.text_input_level)]).c_str())});
}

}  // namespace tevo
