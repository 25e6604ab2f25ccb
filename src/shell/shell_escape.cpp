#include "shell/shell_escape.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "editor/editor.h"
#include "files/critical_error.h"
#include "files/file_messages.h"
#include "platform/cp932.h"
#include "platform/text_screen.h"
#include "shell/external_programs.h"
#include "speech/speech.h"
#include "ui/key_definitions.h"
#include "ui/line_input.h"
#include "ui/message_route.h"
#include "ui/messages.h"

namespace tevo {
namespace {

// The prompt's command field: 64 columns when the directory leaves room, never narrower than
// the minimum; a long directory is shown shortened instead.
constexpr int kCommandField = 64;
constexpr int kMinCommandField = 20;

// The shell's last words: its directory on the report descriptor.
std::string report_trap() {
  return "trap 'pwd >&" + std::to_string(kDirectoryReportFd) + "' EXIT\n";
}

// `text` as one word of sh.
std::string sh_quoted(std::string_view text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

bool write_text_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

std::string trimmed(std::string text) {
  const size_t last = text.find_last_not_of(' ');
  text.resize(last == std::string::npos ? 0 : last + 1);
  return text;
}

// "A:/DIR": the current drive and its directory.
std::string current_dos_directory(const Editor& ed) {
  const platform::Dos* dos = ed.platform.dos;
  if (dos == nullptr) return "??";
  const int drive = dos->current_drive();
  return std::string(1, static_cast<char>('A' + drive)) + ":" + dos->current_directory(drive);
}

// Shows "TEVO dir>" and edits the command line after it. The field is at least the minimum
// wide and never narrower than what is typed already; the directory gives way.
uint8_t read_command_line(Editor& ed, std::string& line, int start) {
  const std::string dir = current_dos_directory(ed);
  const std::string typed = trimmed(line);
  const int frame = 6;  // "TEVO " and ">"
  int field = std::clamp(platform::kScreenColumns - 1 - frame - static_cast<int>(dir.size()),
                         kMinCommandField, kCommandField);
  field = std::max(
      field, std::min(static_cast<int>(typed.size()), platform::kScreenColumns - 1 - frame - 4));
  const size_t room = static_cast<size_t>(platform::kScreenColumns - 1 - frame - field);
  const std::string prompt = "TEVO " + shortened_path(dir, room) + ">";
  clear_message_line(ed);
  write_clipped(ed, message_row(ed), 0, prompt, platform::attr::white);
  auto& screen = *ed.platform.screen;
  screen.cursor_row = message_row(ed);
  screen.cursor_column = static_cast<int>(prompt.size());
  screen.attribute = platform::attr::white;
  send_message(ed, {.spoken = {sj("ﾌﾟﾛﾝﾌﾟﾄ"), typed}, .plain = "> " + typed});
  line = typed;
  line.resize(static_cast<size_t>(field), ' ');
  return LineInput(ed, line, false, start);
}

// Runs one command line (the interactive shell when it is empty) and follows its directory.
void run_command_line(Editor& ed, const std::string& line) {
  const bool beeps = ed.settings.beep_on_messages != 0;
  const bool interactive = line.empty();
  std::string preface = "\r\n";
  std::error_code ec;
  std::string setup_dir;
  ProgramRun run;
  if (interactive) {
    send_message(ed, {.spoken = sj("ﾓﾄﾞ'ﾙﾆﾜ EXIT"),
                      .plain = sj("ﾓﾄﾞﾙﾆﾜ EXIT"),
                      .beep = Beep::once_if_asked});
    preface += cp932_to_utf8_lossy(sj("TEVO に戻るには EXIT と入力して下さい")) + "\r\n";
    char dir[] = "/tmp/tevo-shell-XXXXXX";
    if (::mkdtemp(dir) != nullptr) setup_dir = dir;
    run = interactive_shell_run(user_shell(), setup_dir);
  } else {
    run = typed_command_run(line);
  }
  speech_drain(ed);
  RestoreKeyDefinitions(ed);
  // A typed command's output is read before the editor's screen comes back over it.
  const ProgramOutcome outcome = run_handed_over(ed, run, !interactive, preface);
  InstallKeyDefinitions(ed);
  if (!setup_dir.empty()) std::filesystem::remove_all(setup_dir, ec);
  if (beeps) beep_twice(ed);
  if (outcome.directory && ed.platform.dos != nullptr) {
    ed.platform.dos->enter_host_directory(*outcome.directory);
  }
  report_outcome(ed, run.argv.empty() ? std::string() : run.argv[0], outcome);
}

}  // namespace

std::string user_shell() {
  const char* shell = std::getenv("SHELL");
  struct stat st {};
  if (shell != nullptr && shell[0] == '/' && ::stat(shell, &st) == 0 && S_ISREG(st.st_mode) &&
      ::access(shell, X_OK) == 0) {
    return shell;
  }
  return "/bin/sh";
}

ProgramRun typed_command_run(const std::string& line) {
  // The line is the script's argument, run by eval as sh -c would run it: it is never pasted
  // into the script around it.
  return {.argv = {"/bin/sh", "-c", report_trap() + "eval \"shift\n$1\"", "sh", line},
          .report_directory = true};
}

ProgramRun interactive_shell_run(const std::string& shell, const std::string& setup_dir) {
  ProgramRun run{.argv = {shell, "-i"}, .report_directory = !setup_dir.empty()};
  if (setup_dir.empty()) return run;
  const std::string name = std::filesystem::path(shell).filename().string();
  if (name == "bash") {
    const std::string rc = setup_dir + "/bashrc";
    if (write_text_file(rc, "[ -f ~/.bashrc ] && . ~/.bashrc\n" + report_trap())) {
      run.argv = {shell, "--rcfile", rc, "-i"};
    }
  } else if (name == "zsh") {
    const char* own = std::getenv("ZDOTDIR");
    if (own == nullptr) own = std::getenv("HOME");
    const std::string home = own != nullptr ? own : "";
    const std::string env = "ZDOTDIR=" + sh_quoted(home) + "\n" +
                            "[ -f \"$ZDOTDIR/.zshenv\" ] && . \"$ZDOTDIR/.zshenv\"\n" +
                            report_trap();
    if (write_text_file(setup_dir + "/.zshenv", env)) {
      run.extra_environment.push_back("ZDOTDIR=" + setup_dir);
    }
  } else {
    const char* own = std::getenv("ENV");
    std::string env;
    if (own != nullptr && own[0] != '\0') env = ". " + sh_quoted(own) + "\n";
    if (write_text_file(setup_dir + "/env", env + report_trap())) {
      run.extra_environment.push_back("ENV=" + setup_dir + "/env");
    }
  }
  return run;
}

void shell_escape(Editor& ed) {
  if (ed.platform.dos != nullptr) ed.platform.dos->enter_host_directory(ed.shell.start_dir);
  install_quiet_error_handler(ed);
  for (;;) {
    std::string line;
    int start = 1;
    uint8_t key = 0;
    while (key != kKeyReturn) {
      key = read_command_line(ed, line, start);
      start = 0;
      if (key == kKeyEsc) break;
    }
    if (key == kKeyEsc) break;
    run_command_line(ed, trimmed(line));
  }
  install_critical_error_handler(ed);
  // The editor ends where the user left the shell.
  std::string host;
  bool exists = false;
  if (ed.platform.dos != nullptr &&
      ed.platform.dos->host_path(current_dos_directory(ed), host, exists) == 0 && exists) {
    ed.shell.start_dir = host;
  }
}

}  // namespace tevo
