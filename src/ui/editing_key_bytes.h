#pragma once
#include <array>
#include <cstdint>

namespace tevo {

// The bytes the editing keys send to the console under the program's key definitions, in the
// order of the definition table: ROLL UP, ROLL DOWN, INS, DEL, Up, Left, Right, Down, HOME CLR,
// HELP, SHIFT+HOME CLR. They are the codes the editor itself makes of these keys, so prompts and
// the editor see the same characters.
inline constexpr std::array<uint8_t, 11> kEditingKeyBytes = {0xEA, 0xEB, 0x10, 0x07, 0x1E, 0x1D,
                                                             0x1C, 0x1F, 0xEC, 0xED, 0xEC};

// A programmed function key f1..f10 (with or without SHIFT) sends E0h + its index.
inline constexpr uint8_t kMenuKeyBase = 0xE0;

}  // namespace tevo
