#pragma once
#include <string>

#include "shell/run_program.h"

namespace tevo {

struct Editor;

// The shell for the shell escape: $SHELL when it is an absolute path to an executable file,
// else /bin/sh.
std::string user_shell();

// A command line the user typed, run by /bin/sh -c as typed; the shell's directory at its end
// is reported on kDirectoryReportFd.
ProgramRun typed_command_run(const std::string& line);

// The interactive shell, set up to report its directory on kDirectoryReportFd when it exits:
// bash through its start-up file, zsh through ZDOTDIR, the other shells through ENV (the
// user's own start-up files are read first). `setup_dir` is a private directory for the files
// this needs; the caller removes it afterwards.
ProgramRun interactive_shell_run(const std::string& shell, const std::string& setup_dir);

// The shell escape: in the start directory, one command line per turn on the prompt
// "TEVO dir>" (an empty line starts the interactive shell, left with exit) until ESC. The
// editor follows the shell's directory: afterwards it is the current directory and the one
// the editor returns to at its end.
void shell_escape(Editor& ed);

}  // namespace tevo
