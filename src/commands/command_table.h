#pragma once
#include <array>
#include <cstdint>

#include "commands/command_numbers.h"

namespace tevo {

struct Editor;

using CommandHandler = void (*)(Editor&);

// One entry of the command table: entry n holds command n. `built` is false while the
// command is not built yet and its handler only says so.
struct CommandEntry {
  int16_t number;
  const char* name;
  CommandHandler handler;
  bool built;
};

// The 145 editor commands in number order, reached by indexing with the command number.
extern const std::array<CommandEntry, cmd::count> command_table;

// What the key of a command that is not built yet does: the error beep and "not available
// yet" in its three forms, kept on the message line.
void command_not_available(Editor& ed);

// Calls the handler of command `number`; a number outside the table does nothing.
void RunCommand(Editor& ed, int number);

}  // namespace tevo
