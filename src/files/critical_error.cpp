#include "files/critical_error.h"

#include "editor/editor.h"
#include "files/device_error_texts.h"
#include "platform/cp932.h"
#include "ui/keyboard_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

constexpr uint16_t kNotADisk = 0x8000;

// The row (from 1) the handler writes on: the message row of the screen size.
int error_row(const Editor& ed) {
  return ed.settings.text_rows == 22 ? 24 : 19;
}

int kind_of(int code) {
  return code < 0 || code > 12 ? 13 : code;
}

// The kinds a probe records: they say the drive cannot be used as it is.
bool probe_records(int code) {
  using namespace platform::device_error;
  return code == write_protected || code == not_ready || code == unknown_media ||
         code == sector_not_found;
}

void write_dos(Editor& ed, const std::string& text) {
  ed.platform.console->write_dollar(text);
}

}  // namespace

std::string device_error_display(const Editor& ed, int code) {
  return format_text(sj(kDeviceErrorTexts[kind_of(code)].display).c_str(),
                     ed.files.drive_letter_text.c_str());
}

std::string device_error_spoken(const Editor& ed, int code) {
  return format_text(sj(kDeviceErrorTexts[kind_of(code)].spoken).c_str(),
                     ed.files.drive_letter_text.c_str());
}

void install_quiet_error_handler(Editor& ed) {
  ed.files.quiet_errors = true;
}

void install_critical_error_handler(Editor& ed) {
  ed.files.quiet_errors = false;
}

int critical_error_handler(Editor& ed, int code, uint16_t device_word) {
  // While another program runs, the screen and the keyboard are its own.
  if (ed.files.quiet_errors) return kIgnore;
  const int row = error_row(ed);
  if (device_word & kNotADisk) {
    send_message(ed, {.spoken = sj("ﾃﾞﾊﾞｲｽ ｴ'ﾗｰ"), .plain = sj("ﾃﾞﾊﾞｲｽ ｴﾗｰ")});
    write_dos(ed, format_text(sj("\a\x1b[%02d;1H\x1b[Kデバイスエラー $").c_str(), row));
  } else {
    code = kind_of(code);
    FileState& f = ed.files;
    if (f.probe_active && probe_records(code)) {
      f.probe_error = code;
      f.probe_ok = false;
      return kIgnore;
    }
    write_dos(ed, format_text("\x1b[%02d;1H\x1b[K$", row));
    write_dos(ed, device_error_display(ed, code) + "$");
    const std::string spoken = device_error_spoken(ed, code);
    send_message(ed, {.spoken = spoken, .plain = without_marks(spoken)});
  }
  write_dos(ed, sj("\a (1:再試行 2:中止) $"));
  send_message(ed,
               {.spoken = sj("1 ｻｲｼ'ｺｰ  2 ﾁｭｰｼ"), .plain = without_marks(sj("1 ｻｲｼ'ｺｰ  2 ﾁｭｰｼ"))});
  uint8_t answer = 0;
  while (answer != '1' && answer != '2') {
    FlushKeys(ed);
    answer = ed.platform.keyboard->console_read();
  }
  write_dos(ed, format_text("\a\x1b[%02d;1H$", row));
  write_dos(ed, std::string(76, ' ') + "$");
  // Abort makes the failed operation fail; the program and its document stay.
  return answer == '1' ? kRetry : kAbort;
}

}  // namespace tevo
