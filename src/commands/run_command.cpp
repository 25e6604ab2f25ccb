#include "commands/command_table.h"

#include <cstddef>

namespace tevo {

void RunCommand(Editor& ed, int number) {
  // A number that came from outside the table (a damaged macro step) must not index past it.
  if (number < 0 || number >= cmd::count) return;
  command_table[static_cast<std::size_t>(number)].handler(ed);
}

}  // namespace tevo
