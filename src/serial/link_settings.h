#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "serial/link_state.h"

namespace tevo {

// The link's settings file TEVO.LNK in the program's directory, one setting a line, # starts
// a comment:
//
//     port = /dev/ttyUSB0     the serial device of the notetaker or braille printer
//     display = auto          auto | notetaker | brltty | off: which way the display is reached
//     brltty-host = :1        where BRLTTY's BrlAPI listens (default: BrlAPI's own)
//     brltty-auth = none      BrlAPI's authorisation (default: BrlAPI's own)
//
// Answers a message for each line that could not be used (it changes nothing).
std::vector<std::string> load_link_settings(std::string_view text, LinkSettings& settings);

}  // namespace tevo
