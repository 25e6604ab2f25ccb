#pragma once
#include <array>
#include <cstdint>

namespace tevo {

// One input of a key macro, in the order the macro buffer keeps its three words.
struct MacroStep {
  uint16_t is_cell = 0;  // 1 for a typed cell, 0 for a command
  int16_t kind = 0;      // 0 for six-key input, else the text-input kind
  uint16_t code = 0;     // the cell byte, the command number or the text-input code
  bool operator==(const MacroStep&) const = default;
};

inline constexpr int kMacroSteps = 128;

// The command table's state: the key macro being recorded and the one that replays.
struct CommandState {
  bool macro_recording = false;
  std::array<MacroStep, kMacroSteps> macro_steps{};
  int macro_step_count = 0;
  std::array<MacroStep, kMacroSteps> macro_replay{};
  int macro_replay_count = 0;
  bool macro_replaying = false;  // a replay is running (it never starts another)
};

}  // namespace tevo
