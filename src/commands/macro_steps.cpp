/*
 * Adds steps to the macro buffer; macro_step_count is both its length and the next free index, so
 * the limit is tested before writing.
 */
#include "commands/macro.h"

#include <cstddef>

#include "editor/editor.h"

namespace tevo {

void record_macro_step(Editor& ed, bool is_cell, int kind, int code) {
  CommandState& m = ed.commands;
  if (!m.macro_recording || m.macro_step_count >= kMacroSteps) return;
  m.macro_steps[static_cast<std::size_t>(m.macro_step_count++)] = {
      static_cast<uint16_t>(is_cell ? 1 : 0), static_cast<int16_t>(kind),
      static_cast<uint16_t>(code)};
}

}  // namespace tevo
