#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tevo {

// The words of a command line from the settings file, split the way a shell quotes but with
// nothing expanded, so that the line names one program and its arguments exactly: blanks and
// tabs separate words; inside '...' every character stands as it is; inside "..." and outside
// quotes a backslash keeps the next character; $, `, *, ~ and ; are plain characters. A quote
// left open runs to the end of the line.
std::vector<std::string> command_words(std::string_view line);

}  // namespace tevo
