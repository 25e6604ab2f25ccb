#pragma once
#include <string>
#include <vector>

namespace tevo {

// Runs a program from an argument vector (argv[0] is its path; no shell is involved) and waits
// for it to end. Answers its exit status, or -1 when it could not be started or was killed.
int run_program(const std::vector<std::string>& argv);

}  // namespace tevo
