#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "commands/command_list.h"

namespace tevo::cmd {

// The fixed numbers of the editor commands, cmd::Name for each line of the command list.
#define TEVO_COMMAND_NUMBER(number, name, state) inline constexpr int16_t name = number;
TEVO_COMMANDS(TEVO_COMMAND_NUMBER)
#undef TEVO_COMMAND_NUMBER

namespace detail {
#define TEVO_COMMAND_NUMBER(number, name, state) number,
inline constexpr int16_t listed_numbers[] = {TEVO_COMMANDS(TEVO_COMMAND_NUMBER)};
#undef TEVO_COMMAND_NUMBER

constexpr bool numbered_in_order() {
  for (std::size_t i = 0; i < std::size(listed_numbers); ++i) {
    if (listed_numbers[i] != static_cast<int16_t>(i)) return false;
  }
  return true;
}
}  // namespace detail

// The table is indexed by number, so the list must run 0, 1, 2, ... without a gap.
static_assert(detail::numbered_in_order(), "the command list must be numbered 0, 1, 2, ...");

inline constexpr int count = static_cast<int>(std::size(detail::listed_numbers));
static_assert(count == 145, "the command numbers are fixed: 0 to 144");

}  // namespace tevo::cmd
