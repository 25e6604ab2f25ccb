#include "shell/startup.h"

#include <filesystem>
#include <optional>

#include "editor/editor.h"
#include "editor/line_list.h"
#include "editor/page_store.h"
#include "files/ask_file_name.h"
#include "files/book_import.h"
#include "files/drive_check.h"
#include "files/open_document.h"
#include "files/save_questions.h"
#include "platform/cp932.h"
#include "serial/link_startup.h"
#include "shell/environment_setup.h"
#include "shell/options.h"
#include "shell/profile.h"
#include "shell/program_directory.h"
#include "shell/settings.h"
#include "shell/settings_file.h"
#include "shell/short_text_file.h"
#include "speech/speech_start.h"
#include "translate/back_translate.h"
#include "ui/cursor.h"
#include "ui/glyphs.h"
#include "ui/guide.h"
#include "ui/input_source_message.h"
#include "ui/key_definitions.h"
#include "ui/keyboard_input.h"
#include "ui/labels.h"
#include "ui/message_route.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace tevo {
namespace {

// Rows 10..21 of the start-up use the 25-line positions whatever the screen will be, unless
// the terminal has room for the 20-line screen only.
struct ForcedTextRows {
  ForcedTextRows(Editor& e, int rows) : ed(e), saved(e.settings.text_rows) {
    ed.settings.text_rows = rows;
  }
  ~ForcedTextRows() { ed.settings.text_rows = saved; }
  Editor& ed;
  int saved;
};

std::string current_directory() {
  std::error_code ec;
  auto p = std::filesystem::current_path(ec);
  return ec ? std::string("/") : p.string();
}

// The braille data file named on the command line, then the profile's file: each goes through
// the file selection and is loaded when it is usable. A profile's file is only tried when the
// command line named none that could not be used.
void second_command_line_pass(Editor& ed, const std::vector<std::string>& args) {
  bool usable = true;
  if (const auto name = command_line_file_name(args)) {
    // A braille file of another format comes in as a new book.
    usable = names_braille_import(*name) ? select_import_file(ed, *name) : select_file(ed, *name);
  }
  if (ed.settings.keep_profile) read_profile(ed);
  if (ed.shell.document_loaded || !usable || !ed.settings.keep_profile ||
      ed.settings.profile_name.empty()) {
    return;
  }
  if (select_file(ed, ed.settings.profile_name) == 1 && ed.shell.document_loaded) {
    ed.settings.start_line = ed.settings.profile_line;
    ed.shell.profile_position_pending = true;
  }
}

// A terminal of 21 to 24 rows (80 x 24 is common) has room for the 20-line screen only: the
// editor starts on it, as option /T does, and says so. Answers whether the start-up is to use
// the 20-line console too: whenever the 20-line screen is used on a terminal of fewer than 25
// rows (with /T as well), since the 25-line start-up screen would not fit.
bool fit_screen_to_terminal(Editor& ed, const StartHooks& hooks) {
  const int rows = hooks.terminal_rows ? hooks.terminal_rows() : 0;
  if (ed.settings.text_rows == 22 && rows >= 21 && rows <= 24) {
    ed.settings.text_rows = 17;
    send_message(
        ed,
        {.spoken = format_text(sj("ﾀﾝﾏﾂｶﾞ %dｷﾞｮ'ｰﾅﾉﾃﾞ 20ｷﾞｮ'ｰ ｶﾞﾒ'ﾝﾃﾞ ﾍﾝｼｭｰｼﾏ*ｽ").c_str(), rows),
         .plain = format_text(sj("ﾀﾝﾏﾂｶﾞ %dｷﾞｮｰﾅﾉﾃﾞ 20ｷﾞｮｰ ｶﾞﾒﾝﾃﾞ ﾍﾝｼｭｰｼﾏｽ").c_str(), rows)});
    ed.shell.start_notes.push_back(format_text(sj("端末が %d 行: 20 行画面").c_str(), rows));
  }
  return ed.settings.text_rows != 22 && rows > 0 && rows < 25;
}

// Inside tmux, an ESC is held for the escape time to see whether a key follows: ESC then Q at
// normal speed would reach the editor as one Meta key. A longer time than the editor's own
// wait for a lone ESC is worth saying once.
void note_tmux_escape_time(Editor& ed, const StartHooks& hooks) {
  constexpr int kLongest = 50;
  const int ms = hooks.tmux_escape_time_ms ? hooks.tmux_escape_time_ms() : -1;
  if (ms <= kLongest) return;
  send_message(
      ed,
      {.spoken = format_text(sj("ﾃｨｰﾏ'ｯｸｽﾉ ｴｽｹｰﾌﾟﾀｲﾑｶﾞ %dﾐﾘﾋﾞｮ'ｰﾃﾞｽ ESCﾉ ｽｸﾞｱﾄﾉ ｷｰｶﾞ ｷｴﾏｽ "
                                "ｾｯﾃｲﾆ set -sg escape-time 10 ｦ ｶｷｺﾝﾃﾞｸﾀﾞｻｲ")
                                 .c_str(),
                             ms),
       .plain = format_text(sj("ﾃｨｰﾏｯｸｽﾉ ｴｽｹｰﾌﾟﾀｲﾑｶﾞ %dﾐﾘﾋﾞｮｰ ESCﾉ ｱﾄﾉ ｷｰｶﾞ ｷｴﾙ").c_str(), ms)});
  ed.shell.start_notes.push_back(format_text(
      sj("tmux の escape-time %dms: ESC 直後のキーが化ける（set -sg escape-time 10）").c_str(),
      ms));
}

}  // namespace

std::string banner_text() {
  return sj(
      "\r\n"
      "=====  TEVO 点字エディター  Ver 1.60a  =====\r\n"
      "=====  Linux 端末版  =====\r\n"
      "=====  TEVO 開発者  =====\r\n"
      "\r\n");
}

std::string usage_text() {
  return sj(
      "使用法：>TEVO [/ｵﾌﾟｼｮﾝの並び] [ﾄﾞﾗｲﾌﾞ名:][ﾃﾞｨﾚｸﾄﾘｰ名][点字ﾃﾞｰﾀﾌｧｲﾙ名] \r\n"
      "        >TEVO --export brf|pef|unicode 点字ﾃﾞｰﾀﾌｧｲﾙ名 [-o 書出ﾌｧｲﾙ名] \r\n\r\n");
}

bool start_up(Editor& ed, std::string_view program_path, const std::vector<std::string>& args,
              const StartHooks& hooks) {
  ed.shell.starting_up = true;
  // The 25-line console is where start-up writes; the editor sets its own mode later.
  if (ed.platform.screen->rows != 25) ed.platform.console->write("\x1b[>3l");
  ed.shell.start_dir = current_directory();
  reset_state(ed);
  if (ed.platform.dos != nullptr) count_drives(ed);
  init_store(ed);
  ed.settings.short_text_file.clear();
  ed.settings.profile_name.clear();

  std::string dir = program_directory();
  read_settings_file(ed, program_path, dir);
  read_command_line_options(ed, args);

  if (ed.shell.help_count > 0) {
    // With /? the user wants to read the usage line in the shell: nothing else is done.
    hooks.write_stdout(cp932_to_utf8_lossy(banner_text() + usage_text()));
    return false;
  }
  if (ed.shell.quit_requested) return false;
  if (!hooks.take_terminal()) return false;

  note_tmux_escape_time(ed, hooks);
  const bool short_screen = fit_screen_to_terminal(ed, hooks);
  if (short_screen) ed.platform.console->write("\x1b[>3h");
  ForcedTextRows forced(ed, short_screen ? 17 : 22);
  PrepareKeyDefinitions(ed);
  InstallKeyDefinitions(ed);
  platform::TextScreen& screen = *ed.platform.screen;
  screen.cursor_visible = false;
  screen.attribute = 0xE1;
  ed.platform.console->write(banner_text());
  screen.save_rows(ed.shell.screen_save_buffer, 0, 23);

  start_speech(ed);
  start_display_link(ed, dir);
  send_message(ed, {.spoken = {"TEVO", "1.60a  ~ "}});
  SetKeyboardLayout(ed);
  announce_input_source(ed);
  load_short_text_file(ed);
  second_command_line_pass(ed, args);
  // Until a document is loaded the user names or chooses one; giving up offers the set-up.
  if (!ed.shell.document_loaded && choose_and_load(ed) != 1) {
    environment_setup(ed, true);
    return false;
  }
  return true;
}

void finish_start_up(Editor& ed) {
  set_text_mode(ed);
  set_input_method_label(ed);
  show_labels(ed, 0);
  ed.shell.starting_up = false;
  graphic_guide_draw(ed, ed.settings.graphic_guide != 0);
  prepare_translation(ed.translate);
  register_screen_glyphs(ed);
  if (ed.settings.text_rows != 22) ed.platform.screen->clear();
}

void exit_routine(Editor& ed) {
  std::error_code ec;
  std::filesystem::current_path(ed.shell.start_dir, ec);
  if (ed.shell.profile_write_pending) write_profile(ed, ed.settings.profile_name);
  send_message(ed, {.plain = sj("ｼｭｰﾘｮｰｼﾏｼﾀ")});
  close_display_link(ed);
  if (ed.platform.screen == nullptr) return;
  graphic_guide_draw(ed, false);
  clear_message_line(ed);
  show_cursor(ed, true);
  ed.settings.cursor_blink = 1;
  RestoreKeyDefinitions(ed);
  if (ed.settings.text_rows != 22) {
    ed.settings.text_rows = 22;
    set_text_mode(ed);
  }
  ed.platform.console->write("\x1b[>1l\x1b[23;00H");
}

int confirm_quit(Editor& ed, std::string_view name) {
  if (!ask_save_at_exit(ed)) return 0;
  const std::string name_text(name);
  if (ask_question(ed,
                   {.spoken = sj("ｼｭｰﾘｮｰ ｼﾏ*ｽｶ? YN"),
                    .plain = sj("ｼｭｰﾘｮｰｼﾏｽｶ? YN"),
                    .display = format_text(sj("%sを終了しますか").c_str(), name_text.c_str())},
                   QuestionMode::yes_no) != Answer::yes) {
    return 0;
  }
  ed.shell.quit_requested = true;
  return 1;
}

}  // namespace tevo
