#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace tevo {

// The exit statuses of tevo-convert.
inline constexpr int kConvertAllDone = 0, kConvertSomeFailed = 1, kConvertUsage = 2;

// Converts each file named in the arguments (the program name not among them) as the options
// say; one line on `errors` for each file that failed. Answers the exit status.
int run_convert(const std::vector<std::string>& args, std::ostream& errors);

// The editor's `--export FORMAT BOOK [-o FILE]` (the words after --export): one book written in
// a braille interchange format, by the same conversion. Answers the same exit statuses.
int run_export(const std::vector<std::string>& args, std::ostream& errors);

}  // namespace tevo
