/*
 * Provides the typed_cell that macro replay calls in these tests, writing to one log the tests
 * read and configure.
 */
#include "typed_cell_stand_in.h"

#include "editor/editor.h"
#include "editor/typed_cell.h"

namespace tevo::test {

TypedCells& typed_cells() {
  // One object for the whole program, so its contents last until a test resets them.
  static TypedCells log;
  return log;
}

}  // namespace tevo::test

namespace tevo {

void typed_cell(Editor& ed, BrailleCell cell) {
  auto& log = test::typed_cells();
  log.cells.push_back(static_cast<char>(cell));
  ed.platform.clock->sleep_ms(log.ms);
  if (log.quit_cell != 0 && cell == log.quit_cell) ed.shell.quit_requested = true;
}

}  // namespace tevo
