#pragma once

namespace tevo {

struct Editor;

// Entries of the file menu whose subsystems are reached through no command of their own.
// Until those are built they do nothing.
void dos_shell(Editor& ed);
void print_menu(Editor& ed);

}  // namespace tevo
