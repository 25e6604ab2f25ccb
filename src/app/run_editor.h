#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "shell/startup.h"

namespace tevo {

struct Editor;

// The whole run: start-up, the editing loop, the exit routine. `args` are the command-line
// words after the program's name; `program_path` is the program's own file. Answers the exit
// status: 0, or 1 after a fatal stop, 128 + the signal after a hang-up.
int run_editor(Editor& ed, std::string_view program_path, const std::vector<std::string>& args,
               const StartHooks& hooks);

}  // namespace tevo
