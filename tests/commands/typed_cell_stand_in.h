#pragma once
#include <cstdint>
#include <string>

namespace tevo::test {

// typed_cell belongs to the page store; until it is built, macro replay is tested against a
// stand-in that keeps the cells it is given. Each call takes `ms` of virtual time, and the cell
// `quit_cell` (when not 0) sets quit_requested, as a quit confirmation would.
struct TypedCells {
  std::string cells;
  uint32_t ms = 0;
  uint8_t quit_cell = 0;
};
TypedCells& typed_cells();

}  // namespace tevo::test
