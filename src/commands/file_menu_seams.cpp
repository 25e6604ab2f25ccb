#include "commands/file_menu_seams.h"

// Whoever builds one of these deletes its line here and defines it in its own subsystem.

namespace tevo {

void dos_shell(Editor&) {}
void print_menu(Editor&) {}

}  // namespace tevo
