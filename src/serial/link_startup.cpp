/*
 * Chooses at start-up how the braille display is reached, and looks after a BRLTTY connection from
 * then on. The settings file is read first because it decides which ways are tried: the serial
 * port, then BRLTTY if no notetaker was recognised and the path allows it. Results go into
 * start_notes. The connection is owned by ed.link.brltty, and a null pointer there means none,
 * which suspending and resuming accept.
 */
#include "serial/link_startup.h"

#include <fstream>
#include <sstream>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "serial/brlapi_display.h"
#include "serial/link.h"
#include "serial/link_driver.h"
#include "serial/link_settings.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

// Null means that no model is known, which the caller takes as no answer on the port.
const char* model_name(NotetakerKind kind) {
  switch (kind) {
    case NotetakerKind::b20a:
      return "B.Note 20A";
    case NotetakerKind::b40a:
      return "B.Note 40A";
    case NotetakerKind::b46c:
      return "B.Note 46C";
    case NotetakerKind::power_braille:
    case NotetakerKind::power_braille_long:
      return "Power Braille";
    default:
      return nullptr;
  }
}

// The file name is appended directly, so program_dir must end with its separator. A file that
// cannot be opened leaves the configuration as it was, without a note.
void read_settings(Editor& ed, const std::string& program_dir) {
  std::ifstream in(program_dir + "TEVO.LNK");
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  for (const auto& problem : load_link_settings(text.str(), ed.link.config))
    ed.shell.start_notes.push_back("TEVO.LNK " + problem);
}

}  // namespace

void start_display_link(Editor& ed, const std::string& program_dir) {
  read_settings(ed, program_dir);
  const DisplayPath path = ed.link.config.path;
  Settings& s = ed.settings;
  bool notetaker = false;
  const bool port_set_up = !ed.link.config.port_path.empty() || ed.link.port != nullptr;
  if (path != DisplayPath::off && path != DisplayPath::brltty && port_set_up &&
      s.serial_speed_code != 0) {
    if (serial_open(ed) != 0) {
      serial_error_prompt(ed, false);
    } else if (s.notetaker_link) {
      link_start(ed);
      const char* name = model_name(link_kind(s));
      notetaker = name != nullptr;
      ed.shell.start_notes.push_back(name != nullptr ? sj("点字ディスプレイ: ") + name
                                                     : sj("点字ディスプレイ: ポートに応答なし"));
    }
  }
  // With the automatic path, BRLTTY is tried only when no notetaker was named; with notetaker or
  // off it is not tried at all.
  if (notetaker || (path != DisplayPath::automatic && path != DisplayPath::brltty)) return;
  std::string error;
  auto display = connect_brltty(ed.link.config.brltty_host, ed.link.config.brltty_auth, &error);
  if (display == nullptr) {
    // The connection error is reported only if BRLTTY was asked for by name; on the automatic path
    // it is merely one of the ways tried.
    if (path == DisplayPath::brltty) {
      ed.shell.start_notes.push_back(sj("BRLTTY に接続できません: ") + error);
    } else if (s.notetaker_link && !port_set_up) {
      // Option J without a port: say where the port is named.
      ed.shell.start_notes.push_back(sj("点字ディスプレイ: TEVO.LNK に port がありません"));
    }
    return;
  }
  ed.shell.start_notes.push_back(
      format_text(sj("点字ディスプレイ: BRLTTY %d マス").c_str(), display->width()));
  // The move empties display, so its width has to be read for the note beforehand.
  ed.link.brltty = std::move(display);
  s.notetaker_link = true;
}

void report_display_lost(Editor& ed) {
  // The link stays on only for a notetaker on the port.
  if (ed.link.port == nullptr) ed.settings.notetaker_link = false;
  send_message(
      ed, {.spoken = sj("ﾃﾝｼﾞ ﾃﾞｨｽﾌﾟﾚ'ｰﾄﾉ ｾﾂｿﾞｸｶﾞ ｷﾚﾏｼﾀ"),
           .plain = sj("ﾃﾝｼﾞ ﾃﾞｨｽﾌﾟﾚｰﾄﾉ ｾﾂｿﾞｸｶﾞ ｷﾚﾏｼﾀ"),
           .display = sj("点字ディスプレイとの接続が切れました。点字ディスプレイなしで続けます"),
           .beep = Beep::error,
           .hold = true});
}

void close_display_link(Editor& ed) {
  ed.link.brltty.reset();
}

void suspend_display_link(Editor& ed) {
  if (ed.link.brltty != nullptr) ed.link.brltty->hand_back();
}

void resume_display_link(Editor& ed) {
  if (ed.link.brltty == nullptr) return;
  // The display is taken back before the line is shown, since hand_back gave it up during the
  // suspension.
  ed.link.brltty->take_again();
  link_show_current_line(ed, true);
}

}  // namespace tevo
