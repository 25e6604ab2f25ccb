#include "shell/environment_setup.h"

#include <unistd.h>

#include <optional>
#include <string>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "shell/run_program.h"
#include "shell/settings_io.h"
#include "ui/message_route.h"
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
    // The message stays until the next key.
    report(ed, {.spoken = {path, sj("ｶﾞﾐﾂｶﾘﾏｾ*ﾝ")},
                .plain = sj("ﾐﾂｶﾘﾏｾﾝ  ") + path,
                .display = path + sj(" が見つかりません"),
                .hold = true});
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
    answer = ask_question(
        ed, {.spoken = question, .plain = question, .display = sj("環境設定を行いますか")}, 2);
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
    // The display form goes to the console: the editor's screen is gone by now.
    send_message(ed,
                 {.spoken = format_text(sj("ｾｯﾃｰｼｭｰﾘｮｰ %s>TEVO ﾄ ｽﾙﾄ ｻｲｷﾄﾞｰ ｼﾏｽ").c_str(), drive),
                  .plain = sj("ｾｯﾃｰ ｼｭｰﾘｮｰ")});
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
