/*
 * Finds a key's command by scanning key_bindings from the front, so the first entry wins if a key
 * occurs twice.
 */
#include "commands/command_numbers.h"
#include "commands/key_bindings.h"
#include "editor/editor.h"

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
    // The exchange applies to the command found, not to the key: a key bound to WordLeft yields
    // WordRight, while a command outside the three pairs comes back unchanged.
    return mirror ? mirrored(binding.command) : binding.command;
  }
  return -1;
}

}  // namespace tevo
