#include "commands/command_numbers.h"
#include "commands/command_table.h"
#include "commands/key_bindings.h"
#include "editor/editor.h"

// Finding a command: by its key through the bindings, by its number through the table. The
// editing loop (app/) decides what an input does; the macro replay and the key reader find
// commands here too.

namespace tevo {
namespace {

// The pairs of commands that act the other way round in the mirrored display.
int mirrored(int command) {
  switch (command) {
    case cmd::CursorRight:
      return cmd::CursorLeft;
    case cmd::CursorLeft:
      return cmd::CursorRight;
    case cmd::WordRight:
      return cmd::WordLeft;
    case cmd::WordLeft:
      return cmd::WordRight;
    case cmd::LineStart:
      return cmd::LineEnd;
    case cmd::LineEnd:
      return cmd::LineStart;
    default:
      return command;
  }
}

}  // namespace

int LookupCommand(const Editor& ed, uint16_t key) {
  for (const KeyBinding& binding : key_bindings) {
    if (binding.key != key) continue;
    const bool mirror = ed.settings.kana_view == 0 && !ed.settings.reversed_view;
    return mirror ? mirrored(binding.command) : binding.command;
  }
  return -1;
}

void RunCommand(Editor& ed, int number) {
  // A number that came from outside the table (a damaged macro step) must not index past it.
  if (number < 0 || number >= cmd::count) return;
  command_table[static_cast<std::size_t>(number)].handler(ed);
}

}  // namespace tevo
