#include "shell/environment_setup.h"

#include <unistd.h>

#include <optional>
#include <string>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "serial/link.h"
#include "shell/run_program.h"
#include "shell/settings_io.h"
#include "speech/speech.h"
#include "ui/messages.h"
#include "ui/prompt_keys.h"

namespace tevo {
namespace {

constexpr std::string_view kSetupProgram = "OSLA";

std::optional<long long> settings_file_time(const Editor& ed) {
  auto path = find_file(ed.settings.program_dir, "TEVO.DEF");
  return path ? file_time(*path) : std::nullopt;
}

// Runs the set-up program and waits for it; reports it as not found when it is not there.
void run_setup_program(Editor& ed) {
  auto found = find_file(ed.settings.program_dir, kSetupProgram);
  if (!found || ::access(native_path(*found).c_str(), X_OK) != 0) {
    std::string path = join_path(ed.settings.program_dir, kSetupProgram);
    speak_message(ed, path);
    message3(ed, sj("ｶﾞﾐﾂｶﾘﾏｾ*ﾝ"), sj("ﾐﾂｶﾘﾏｾﾝ  ") + path, path + sj(" が見つかりません"));
    ed.loop.guide_refresh = false;  // the message stays until the next key
    ReadFreshChar(ed);
    return;
  }
  run_other_program(ed, {native_path(*found)}, false);
}

}  // namespace

int environment_setup(Editor& ed, bool ask) {
  const bool beeps = ed.settings.beep_on_messages != 0;
  int answer = 1;
  if (ask) {
    const std::string question = sj("ｶﾝｷｮｰ ｾｯﾃｲｦ ｼﾏｽｶ YN");
    speak_message(ed, question);
    link_message(ed, question);
    answer = ask_yes_no(ed, 2, sj("環境設定を行いますか"));
    if (answer != 1) return answer;
  }
  if (beeps) beep_once(ed);

  auto before = settings_file_time(ed);
  run_setup_program(ed);
  auto after = settings_file_time(ed);
  if (!after || after == before) return answer;

  if (beeps) beep_twice(ed);
  if (ask) {
    const char* drive = "A";  // the current drive
    speak_message(ed, format_text(sj("ｾｯﾃｰｼｭｰﾘｮｰ %s>TEVO ﾄ ｽﾙﾄ ｻｲｷﾄﾞｰ ｼﾏｽ").c_str(), drive));
    link_message(ed, sj("ｾｯﾃｰ ｼｭｰﾘｮｰ"));
    const std::string done =
        format_text(sj("設定終了。%s>TEVO とすると再起動します。").c_str(), drive);
    if (ed.platform.console != nullptr) {
      ed.platform.console->write("\x1b[23;1H" + done + "\x1b[K");
    }
    // The editor's screen goes when the program ends: the shell keeps the words.
    ed.shell.exit_note = cp932_to_utf8_lossy(done);
  }
  return answer;
}

}  // namespace tevo
