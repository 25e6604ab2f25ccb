#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tevo {

struct Editor;

// What main() gives the start-up that only it can do: take the terminal (raw mode, alternate
// screen) once it is known that the editor will run, and write to the user's standard output.
struct StartHooks {
  std::function<bool()> take_terminal;                 // false when there is no terminal to edit on
  std::function<void(std::string_view)> write_stdout;  // UTF-8 text
  std::function<int()> terminal_rows;                  // 0 or empty: not known
  std::function<int()> tmux_escape_time_ms;            // -1 or empty: not inside tmux, not known
};

// The start-up sequence; answers true to edit, false to go straight to the exit routine.
// (The whole run, start-up to exit, is run_editor in app/run_editor.h.)
bool start_up(Editor& ed, std::string_view program_path, const std::vector<std::string>& args,
              const StartHooks& hooks);
// The start-up steps that follow the loading of the document, with the editor's own screen.
void finish_start_up(Editor& ed);

// The exit routine: back to the starting directory, the profile, the screen and keys given back.
void exit_routine(Editor& ed);

// The quit confirmation ("%sを終了しますか" with the name, CP932): 1 when the program is to end
// (quit_requested is set), 0 otherwise.
int confirm_quit(Editor& ed, std::string_view name);

// The banner lines and the usage line (CP932).
std::string banner_text();
std::string usage_text();

}  // namespace tevo
