#pragma once

#include "commands/command_list.h"

namespace tevo {

struct Editor;

// The handlers of the editor commands, one for each line of the command list. Each works on
// the shared editor state and returns nothing.
#define TEVO_COMMAND_HANDLER(number, name, state) void name(Editor& ed);
TEVO_COMMANDS(TEVO_COMMAND_HANDLER)
#undef TEVO_COMMAND_HANDLER

}  // namespace tevo
