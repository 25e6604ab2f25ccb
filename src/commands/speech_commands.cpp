// The commands that choose and set up the speech device.
#include <array>
#include <string>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "platform/cp932.h"
#include "speech/speech.h"
#include "speech/speech_start.h"
#include "ui/key_definitions.h"
#include "ui/labels.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"
#include "ui/screen.h"

namespace tevo {
namespace {

constexpr uint8_t kF1 = 0xE0;  // f1..f10 give E0h..E9h while the menu keys are programmed

// The name spoken when a device is chosen.
constexpr std::array<const char*, 8> kDeviceNames = {
    "ｵ'ﾝｾｰ ｵ'ﾌ", "VSS", "YLV", "VSU", "AOK", "ｵﾄｼﾞﾛｰ", "ｼｬﾍﾞﾘﾝﾎﾞｰ", "BRPC",
};

void beep_if_asked(Editor& ed, int times) {
  if (!ed.settings.beep_on_messages) return;
  if (times == 1) beep_once(ed);
  if (times == 2) beep_twice(ed);
  if (times == 3) beep_three(ed);
}

void say(Editor& ed, const std::string& spoken, const std::string& plain = {}) {
  send_message(ed, {.spoken = spoken, .plain = plain});
}

const std::string& on_off(bool on) {
  static const std::string on_text = sj("ｵ'ﾝ"), off_text = sj("ｵ'ﾌ");
  return on ? on_text : off_text;
}

// A toggle of the speech settings: beep once on, twice off, then the new state spoken.
void toggle(Editor& ed, bool& setting, const char* spoken) {
  if (!ed.settings.speech_on()) return;
  setting = !setting;
  beep_if_asked(ed, setting ? 1 : 2);
  say(ed, format_text(sj(spoken).c_str(), on_off(setting).c_str()));
}

void set_read_mode(Editor& ed, int mode) {
  static constexpr std::array<const char*, 3> kNames = {"ﾃﾝﾖﾐ", "ｶﾅﾃﾝﾖﾐ", "ｶﾅﾖﾐ"};
  ed.settings.read_mode = mode;
  say(ed, sj(kNames[mode]));
}

}  // namespace

void SpeechDeviceSelect(Editor& ed) {
  Settings& s = ed.settings;
  show_label_texts(ed, {sj("未使用"), "VSS300", sj("YL･NTT"), " VSU  ", " AOK  ", sj("ｵﾄｼﾞﾛｰ"),
                        "NTT(bd", " BRPC ", "", sj(" 編集 ")});
  ProgramMenuKeys(ed);
  send_message(ed, {.spoken = sj("ｵﾝｾｰﾓ'ｰﾄﾞ 0 ｵ'ﾌ 1 VSS 2 YLV 3 VSU 4 AOK 5 ｵﾄｼﾞﾛｰ 6 "
                                 "ｼｬﾍﾞﾘﾝﾎﾞｰ 7 BRPC"),
                    .plain = sj("ｵﾝｾｲ 0 ｵﾌ  1ｶﾗ 7 ｵﾝ"),
                    .display = sj("音声装置 0:OFF 1:VSS 2:YL･NTT(prn) 3:VSU 4:AOK 5:OTOJIRO "
                                  "6:NTT(bord) 7:BRPC ? ")});
  const uint8_t key = ReadMenuKey(ed);
  ClearMenuKeys(ed);
  int chosen = -1;
  if (key >= kF1 && key < kF1 + 8) chosen = key - kF1;
  if (key >= '0' && key <= '7') chosen = key - '0';
  speech_flush(ed);
  const int before = s.speech_device;
  if (chosen >= 0) {
    s.speech_device = chosen;
    if (chosen != 0) {
      // Choosing a device tries the speech again, even after it could not be used.
      if (ed.speech.port == nullptr) ed.speech.engine_name.clear();
      open_speech(ed);
      if (!check_speech_board(ed)) chosen = 0;
    }
    if (chosen != 0) {
      s.no_underline = true;
      full_redraw(ed);
      if (chosen != before) speech_command(ed, SpeechCommand::ResetDevice);
      say(ed, sj(kDeviceNames[chosen]));
    } else if (before != 0) {
      s.speech_device = before;
      speech_command(ed, SpeechCommand::ResetDevice);
      s.speech_device = 0;
      speech_request_stop(ed);
    }
  }
  ed.speech.last_device = s.speech_device;
  show_labels(ed, kLabelSetPlain);
  beep_if_asked(ed, 2);
}

void SpeechToggle(Editor& ed) {
  // These beeps sound whatever beep_on_messages says: they are the only answer.
  if (speech_toggle(ed)) {
    open_speech(ed);
    beep_once(ed);
  } else {
    beep_twice(ed);
  }
}

void EchoCharLineToggle(Editor& ed) {
  if (!ed.settings.speech_on()) return;
  bool& on = ed.settings.speak_on_move;
  on = !on;
  beep_if_asked(ed, on ? 1 : 2);
  send_message(ed, {.spoken = format_text(sj("ﾓｼﾞ~ｷﾞｮｰﾖ'ﾐｱｹﾞ %s").c_str(), on_off(on).c_str()),
                    .plain = format_text(sj("ﾓｼﾞ ｷﾞｮｰﾖﾐｱｹﾞ %s").c_str(),
                                         on ? sj("ｵﾝ").c_str() : sj("ｵﾌ").c_str()),
                    .hold = true});
}

void BreathToggle(Editor& ed) {
  toggle(ed, ed.settings.breath_pause, "ｲｷ'ﾂｷﾞ%s");
}
void SkipReadToggle(Editor& ed) {
  toggle(ed, ed.settings.read_skip, "ﾖﾐ ﾄﾊﾞｼ %s");
}

void TypingEchoToggle(Editor& ed) {
  if (!ed.settings.speech_on()) return;
  bool& on = ed.settings.speak_typed;
  on = !on;
  say(ed, format_text(sj("ﾓ'ｼﾞ~ﾄﾞｰｼﾞﾖ'ﾐｱｹﾞ%s").c_str(), on_off(on).c_str()));
}

void ReadModeBraille(Editor& ed) {
  if (!ed.settings.speech_on()) return;
  set_read_mode(ed, 0);
  beep_if_asked(ed, 1);
}
void ReadModeKanaBraille(Editor& ed) {
  if (!ed.settings.speech_on()) return;
  set_read_mode(ed, 1);
  beep_if_asked(ed, 2);
}
void ReadModeKana(Editor& ed) {
  if (!ed.settings.speech_on()) return;
  set_read_mode(ed, 2);
  beep_if_asked(ed, 3);
}

void ReadModeMenu(Editor& ed) {
  if (!ed.settings.speech_on()) return;
  show_label_texts(
      ed, {sj("点読み"), sj("かな点"), sj(" かな "), "", "", "", "", "", "", sj(" 編集 ")});
  send_message(ed, {.spoken = sj("ﾖﾐｱｹﾞ ﾓ'ｰﾄﾞ 1 ﾃﾝﾖﾐ 2 ｶﾅﾃﾝﾖﾐ 3 ｶﾅﾖﾐ"),
                    .plain = sj("ﾖﾐｱｹﾞ ﾓｰﾄﾞ 1 ﾃﾝ 2 ｶﾅﾃﾝ 3 ｶﾅ"),
                    .display = sj("読上モード 1:点読み 2:かな点読み 3:かな読み ? ")});
  const uint8_t key = ReadMenuKey(ed);
  if (key == '1' || key == kF1) set_read_mode(ed, 0);
  if (key == '2' || key == kF1 + 1) set_read_mode(ed, 1);
  if (key == '3' || key == kF1 + 2) set_read_mode(ed, 2);
  beep_if_asked(ed, 2);
  show_labels(ed, kLabelSetPlain);
}

void PageLineReadToggle(Editor& ed) {
  if (!ed.settings.speech_on()) return;
  bool& on = ed.speech.read_page_lines;
  on = !on;
  say(ed, format_text(sj("ﾍﾟ'ｰｼﾞｷﾞｮｰ %s").c_str(), on ? sj("ﾖﾑ").c_str() : sj("ﾖﾏ*ﾅｲ").c_str()));
  beep_if_asked(ed, 3);
}

void SpeechSpeed(Editor& ed) {
  if (!ed.settings.speech_on()) return;
  send_message(ed, {.spoken = sj("ﾊｯｾｲ ｽﾋﾟ'ｰﾄﾞ 1'ｶﾗ  5"),
                    .plain = sj("ﾊｯｾｲ ｽﾋﾟｰﾄﾞ 1ｶﾗ 5"),
                    .display = sj("発声スピードを入れて下さい ? ")});
  const uint8_t key = ReadMenuKey(ed);
  if (key >= '1' && key <= '5') {
    ed.settings.speech_speed = key;
    speech_command(ed, SpeechCommand::SetSpeed);
    say(ed, format_text(sj("ｽﾋﾟｰﾄﾞ %c").c_str(), key));
  }
  beep_if_asked(ed, 2);
}

}  // namespace tevo
