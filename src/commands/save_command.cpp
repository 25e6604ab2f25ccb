/*
 * Passes the save command straight on to save_command.
 */
#include "commands/handlers.h"
#include "files/save_questions.h"

namespace tevo {

void Save(Editor& ed) {
  save_command(ed);
}

}  // namespace tevo
