/*
 * Lets the user switch the notetaker link on or off and choose the port's speed, its time-out
 * option and the display model. The menu writes a choice into ed.settings and then acts on it: a
 * port setting opens the port again, while a model starts the link if that is on. The toggle
 * refuses while the port is not used; the menu still works then, as a speed can be chosen there.
 * Function keys programmed on entry to the menu are cleared after its loop, ESC included.
 */
#include "serial/link_menu.h"

#include <array>
#include <string>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "serial/link.h"
#include "serial/link_state.h"
#include "ui/key_definitions.h"
#include "ui/labels.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"

namespace tevo {
namespace {

constexpr uint8_t kMenuKey = 0xE0;  // a programmed f1..f10 sends E0h + its index

void refuse_port_not_used(Editor& ed) {
  refuse(ed, {.spoken = sj("RSﾆｰｻ'ﾝﾆｰC ﾉ ｾｯﾃｰｶﾞ ﾐ'ｼﾖｳﾆ ﾅｯﾃｲﾏｽ ｼｭ'ﾂﾘｮｸ ﾃﾞ'ｷﾏｾﾝ"),
              .plain = sj("RS232C ﾐｼﾖｳ ｼｭﾂﾘｮｸ ﾃﾞｷﾏｾﾝ"),
              .display = sj("RS232C の設定が未使用になっているので出力できません")});
}

// The port opened again after a change of speed or time-out; a port that fails is given up.
void reopen(Editor& ed) {
  if (serial_open(ed) != 0) serial_error_prompt(ed, false);
}

void show_menu(Editor& ed) {
  send_message(ed, {.spoken = sj("RS232C 0 ﾂｶﾜﾅｲ 1 1200 9 9600 T ﾀｲﾑｱｳﾄ  ﾌﾞﾚｰﾙ ﾉｰﾄ A ｼﾞﾄﾞｰ  B 40A  "
                                 "C 20A  D 46C  ﾊﾟﾜｰ ﾌﾞﾚｰﾙ P"),
                    .plain = sj("RS232C 0 1 2 4 9 T  B.N. ABCD P.B. P"),
                    .display = sj("RS 0:未 1:1200 2:2400 4:4800 9:9600 T:t out B.Note A:自動 "
                                  "B:40A C:20A D:46C ? ")});
}

// The model chosen (or detection asked for), started at once when the link is on.
void choose_model(Editor& ed, NotetakerKind kind) {
  // Power Braille is kept in the pin_display_link flag, so this choice leaves the model in
  // notetaker_kind as it was.
  if (kind == NotetakerKind::power_braille) {
    ed.settings.pin_display_link = true;
  } else {
    ed.settings.notetaker_kind = static_cast<int>(kind);
  }
  if (ed.settings.notetaker_link) link_start(ed);
}

}  // namespace

void link_toggle(Editor& ed) {
  Settings& s = ed.settings;
  // Either condition alone refuses, before any setting has changed: a speed may be set while no
  // port object exists.
  if (s.serial_speed_code == 0 || ed.link.port == nullptr) {
    refuse_port_not_used(ed);
    return;
  }
  // The close-down comes before the flag flips, so link_stop still finds the old setting, in both
  // directions of the toggle. link_start comes after the flip and finds the new one.
  if (!s.pin_display_link) link_stop(ed);
  s.notetaker_link = !s.notetaker_link;
  const bool on = s.notetaker_link;
  const std::string spoken =
      format_text(sj("ﾋﾟﾝ ﾃﾞｨｽﾌﾟﾚｰ ｺﾏ'ﾝﾄﾞｦ ｵｸﾘﾏ%s").c_str(), sj(on ? "'ｽ" : "ｾ'ﾝ").c_str());
  send_message(ed, {.spoken = spoken,
                    .plain = without_marks(spoken),
                    .display = format_text(sj("Pin Display コマンドを送りま%s").c_str(),
                                           sj(on ? "す" : "せん").c_str()),
                    .beep = on ? Beep::once_if_asked : Beep::twice_if_asked});
  if (on) link_start(ed);
  SerialLink link = serial_link(ed);
  link_flush_receive(link);
}

void rs_menu(Editor& ed) {
  Settings& s = ed.settings;
  // The ten labels stand in the order of f1 to f10, so a label's place must match its kMenuKey
  // offset below: "Tm out" is ninth, offset 8.
  show_label_texts(ed, {sj("未使用"), " 1200 ", " 2400 ", " 4800 ", " 9600 ", "Pow BL", "BN 40A",
                        "BN 20A", "Tm out", sj(" 編集 ")});
  ProgramMenuKeys(ed);
  show_menu(ed);
  for (bool done = false; !done;) {
    const uint8_t key = ReadMenuKey(ed);
    done = true;
    constexpr std::array<int, 5> kSpeeds = {0, 4, 5, 6, 7};
    switch (key) {
      case '0':
      case '1':
      case '2':
      case '4':
      case '9': {
        // Indexed by the digit: '4' gives 6, the code f4 takes from kSpeeds[3]. The zeros at 3 and
        // 5 to 8 are fillers that the case labels keep out of reach.
        constexpr std::array<int, 10> kByDigit = {0, 4, 5, 0, 6, 0, 0, 0, 0, 7};
        s.serial_speed_code = kByDigit[static_cast<size_t>(key - '0')];
        reopen(ed);
        break;
      }
      case kMenuKey + 0:
      case kMenuKey + 1:
      case kMenuKey + 2:
      case kMenuKey + 3:
      case kMenuKey + 4:
        s.serial_speed_code = kSpeeds[static_cast<size_t>(key - kMenuKey)];
        reopen(ed);
        break;
      case 'T':
      case kMenuKey + 8:
        s.serial_flow_control = !s.serial_flow_control;
        reopen(ed);
        break;
      case 'A':
        choose_model(ed, NotetakerKind::detect);
        break;
      case 'B':
      case kMenuKey + 6:
        choose_model(ed, NotetakerKind::b40a);
        break;
      case 'C':
      case kMenuKey + 7:
        choose_model(ed, NotetakerKind::b20a);
        break;
      case 'D':
        choose_model(ed, NotetakerKind::b46c);
        break;
      case 'P':
      case kMenuKey + 5:
        choose_model(ed, NotetakerKind::power_braille);
        break;
      case '+':
        show_menu(ed);
        done = false;
        break;
      case 0x1B:
      case kMenuKey + 9:
        break;
      default:
        done = false;  // other keys are passed over
        break;
    }
  }
  ClearMenuKeys(ed);
  beep_twice(ed);
  show_labels(ed, kLabelSetPlain);
}

}  // namespace tevo
