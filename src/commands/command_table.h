#pragma once
#include <array>
#include <cstdint>

#include "commands/command_numbers.h"

namespace tevo {

struct Editor;

using CommandHandler = void (*)(Editor&);

// One entry of the command table: entry n holds command n.
struct CommandEntry {
  int16_t number;
  const char* name;
  CommandHandler handler;
};

// The 145 editor commands in number order, reached by indexing with the command number.
extern const std::array<CommandEntry, cmd::count> command_table;

// Calls the handler of command `number`; a number outside the table does nothing.
void RunCommand(Editor& ed, int number);

}  // namespace tevo
