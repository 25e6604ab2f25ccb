/*
 * Announces a failure, then throws; shell.fatal is set first so that handlers already see it.
 */
#include "shell/fatal_stop.h"

#include "editor/editor.h"
#include "ui/messages.h"

namespace tevo {

void fatal_stop(Editor& ed, std::string_view message) {
  beep_three(ed);
  if (ed.platform.console != nullptr) ed.platform.console->write(message);
  ed.shell.fatal = true;
  throw FatalStop(std::string(message));
}

}  // namespace tevo
