#include "shell/external_programs.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "commands/handlers.h"
#include "editor/editor.h"
#include "files/ask_file_name.h"
#include "files/critical_error.h"
#include "files/file_purposes.h"
#include "platform/cp932.h"
#include "platform/dos_path.h"
#include "shell/command_words.h"
#include "shell/settings_io.h"
#include "shell/shell_escape.h"
#include "speech/speech.h"
#include "ui/guide.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace tevo {
namespace {

std::string_view tool_name(ProgramKind kind) {
  switch (kind) {
    case ProgramKind::contents_tool:
      return kContentsToolName;
    case ProgramKind::sibling_tool:
      return kSiblingToolName;
    case ProgramKind::environment_setup:
      return kSetupToolName;
    default:
      return kHeaderToolName;
  }
}

// The user command set for the key of `kind`, as words; none for the other kinds.
std::vector<std::string> user_command(const Editor& ed, ProgramKind kind) {
  const auto& programs = ed.settings.external_programs;
  if (kind == ProgramKind::contents_tool) return command_words(programs[0].command);
  if (kind == ProgramKind::sibling_tool) return command_words(programs[1].command);
  return {};
}

// The file the contents tool is asked for, as its argument words: a file name is one word
// whatever it holds; options ("/" and no wild cards) are split at blanks. Nothing when the
// question was left with ESC.
std::optional<std::vector<std::string>> contents_tool_arguments(Editor& ed) {
  std::string answer;
  if (!ask_file_name(ed, answer, FilePurpose::contents)) return std::nullopt;
  if (holds_tool_options(answer)) {
    return command_words(answer);
  }
  std::string host;
  bool exists = false;
  if (ed.platform.dos == nullptr || ed.platform.dos->host_path(answer, host, exists) != 0) {
    host = native_path(answer);
  }
  return std::vector<std::string>{host};
}

}  // namespace

void report_outcome(Editor& ed, const std::string& program, const ProgramOutcome& outcome) {
  if (outcome.end == ProgramOutcome::End::exited) return;
  if (outcome.end == ProgramOutcome::End::killed) {
    const char* name = sigabbrev_np(outcome.status);
    const std::string signal =
        name != nullptr ? std::string("SIG") + name : std::to_string(outcome.status);
    refuse(ed, {.spoken = {program, sj("ｶﾞ ｼｸﾞﾅﾙﾃﾞ ｼｭｰﾘｮｰ ｼﾏｼﾀ")},
                .plain = sj("ｼｸﾞﾅﾙﾃﾞ ｼｭｳﾘｮｳ  ") + program,
                .display = program + sj(" は ") + signal + sj(" で終了しました")});
    return;
  }
  if (outcome.status == ENOENT || outcome.status == ENOTDIR) {
    refuse(ed, {.spoken = {program, sj("ｶﾞﾐﾂｶﾘﾏｾ*ﾝ")},
                .plain = sj("ﾐﾂｶﾘﾏｾﾝ  ") + program,
                .display = program + sj(" が見つかりません")});
    return;
  }
  refuse(ed, {.spoken = {program, sj("ｦ ｼﾞｯｺｰ ﾃﾞｷﾏｾ*ﾝ")},
              .plain = sj("ｼﾞｯｺｳ ﾃﾞｷﾏｾﾝ  ") + program,
              .display = program + sj(" を実行できません")});
}

void run_tool(Editor& ed, ProgramKind kind, const std::vector<std::string>& arguments) {
  if (kind == ProgramKind::nothing || kind == ProgramKind::shell) return;
  std::vector<std::string> command = user_command(ed, kind);
  // The contents tool named in a user command is the editor's own, with its file question.
  // The name is compared in any case; the command itself is left as written.
  if (!command.empty() && platform::same_name(command[0], kContentsToolName)) {
    command.clear();
    kind = ProgramKind::contents_tool;
  }
  if (!command.empty()) {
    run_external(ed, kind, ProgramRun{.argv = command}, true);
    return;
  }

  const std::string_view name = tool_name(kind);
  const auto found = find_file(ed.settings.program_dir, name);
  if (!found || ::access(native_path(*found).c_str(), X_OK) != 0) {
    const std::string path = join_path(ed.settings.program_dir, name);
    const Message not_found{.spoken = {path, sj("ｶﾞﾐﾂｶﾘﾏｾ*ﾝ")},
                            .plain = sj("ﾐﾂｶﾘﾏｾﾝ  ") + path,
                            .display = path + sj(" が見つかりません"),
                            .hold = true};
    // Before the set-up program the screen is rebuilt at once: the message waits for a key.
    if (kind == ProgramKind::environment_setup) {
      report(ed, not_found);
    } else {
      send_message(ed, not_found);
    }
    return;
  }
  ProgramRun run{.argv = {native_path(*found)}};
  if (kind == ProgramKind::contents_tool) {
    auto words = contents_tool_arguments(ed);
    if (!words) return;
    run.argv.insert(run.argv.end(), words->begin(), words->end());
  } else if (kind == ProgramKind::header_tool) {
    run.argv.insert(run.argv.end(), arguments.begin(), arguments.end());
  }
  run_external(ed, kind, run, kind == ProgramKind::header_tool);
}

void run_external(Editor& ed, ProgramKind kind, const ProgramRun& run, bool pause) {
  speech_drain(ed);
  std::optional<ProgramOutcome> outcome;
  if (kind == ProgramKind::shell) {
    shell_escape(ed);
  } else {
    install_quiet_error_handler(ed);
    outcome = run_handed_over(ed, run, pause);
    install_critical_error_handler(ed);
  }
  graphic_guide_draw(ed, ed.settings.graphic_guide != 0);
  if (!ed.shell.starting_up && kind != ProgramKind::environment_setup) full_redraw(ed);
  if (outcome && !run.argv.empty()) report_outcome(ed, run.argv[0], *outcome);
}

void ContentsTool(Editor& ed) {
  run_tool(ed, ProgramKind::contents_tool);
}

void SiblingTool(Editor& ed) {
  run_tool(ed, ProgramKind::sibling_tool);
}

}  // namespace tevo
