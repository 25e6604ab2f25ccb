#pragma once
#include <string>
#include <vector>

#include "platform/terminal_keyboard.h"

namespace tevo {

// The most lines TEVO.KEY is read to: far more than any key map needs.
inline constexpr int kKeySettingsLines = 2000;

// Reads the keyboard settings file (TEVO.KEY; a CP932 or file-system path) as the other
// settings files are read: only a regular file (a pipe or a device of that name is never
// opened, nor waited on), each line up to the settings line length, and no more than
// kKeySettingsLines lines. Answers a message for everything that could not be used; none when
// there is no such file.
std::vector<std::string> read_key_settings(const std::string& path,
                                           platform::TerminalKeyboardOptions& options);

}  // namespace tevo
