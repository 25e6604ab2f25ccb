#pragma once
#include <string>
#include <vector>

namespace tevo {

// Runs a program from an argument vector (argv[0] is its path; no shell is involved) and waits
// for it to end. Answers its exit status, or -1 when it could not be started or was killed.
int run_program(const std::vector<std::string>& argv);

struct Editor;

// Runs another program (an argument vector, as run_program) with the terminal handed to it:
// the editor's terminal is given back while it runs, device errors are answered quietly, and
// with `pause` the user reads what it left ("Hit Any Key") before the editor's screen returns.
// Answers its exit status, or -1.
int run_other_program(Editor& ed, const std::vector<std::string>& argv, bool pause);

}  // namespace tevo
