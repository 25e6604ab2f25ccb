#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal_keyboard.h"

namespace tevo::platform {

// The keyboard settings file TEVO.KEY in the program's directory: the key-map lines of KeyMap
// ("PC key = PC-9801 key"), and two settings of the terminal keyboard:
//
//     hold-time = 60              ms a key counts as held after its last byte (10..1000)
//     evdev = /dev/input/event3   read the exact key matrix from this input device
//
// Answers a message for each line that could not be used (it changes nothing).
std::vector<std::string> load_keyboard_settings(std::string_view text,
                                                TerminalKeyboardOptions& options);

}  // namespace tevo::platform
