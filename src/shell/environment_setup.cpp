#include "shell/environment_setup.h"

#include <optional>
#include <string>

#include "editor/editor.h"
#include "platform/cp932.h"
#include "shell/external_programs.h"
#include "shell/settings_io.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

std::optional<long long> settings_file_time(const Editor& ed) {
  auto path = find_file(ed.settings.program_dir, "TEVO.DEF");
  return path ? file_time(*path) : std::nullopt;
}

}  // namespace

Answer environment_setup(Editor& ed, bool ask) {
  const bool beeps = ed.settings.beep_on_messages != 0;
  Answer answer = Answer::yes;
  if (ask) {
    const std::string question = sj("ｶﾝｷｮｰ ｾｯﾃｲｦ ｼﾏｽｶ YN");
    answer = ask_question(
        ed, {.spoken = question, .plain = question, .display = sj("環境設定を行いますか")},
        QuestionMode::yes_no_escape);
    if (answer != Answer::yes) return answer;
  }
  if (beeps) beep_once(ed);

  auto before = settings_file_time(ed);
  run_tool(ed, ProgramKind::environment_setup);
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
