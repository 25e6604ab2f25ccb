#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tevo {

// The descriptor on which a program may report its last working directory (one line, written
// as it ends), when the caller asks for the report.
inline constexpr int kDirectoryReportFd = 9;

// How another program is started. No shell is involved: argv[0] is the program (a path, or a
// name looked for on PATH) and every word reaches it as it stands.
struct ProgramRun {
  std::vector<std::string> argv;
  std::vector<std::string> extra_environment;  // "NAME=value", added to the editor's own
  // The terminal the program gets as its foreground process group, so that CTRL+C and CTRL+Z
  // go to it and not to the editor; -1 for none. Its mode is put back as it was handed over
  // when the program leaves it changed.
  int terminal_fd = -1;
  bool report_directory = false;  // kDirectoryReportFd open for writing in the program
};

struct ProgramOutcome {
  enum class End { exited, killed, not_started };
  End end = End::not_started;
  int status = 0;  // the exit status, the signal that ended it, or the errno of the start
  std::optional<std::string> directory;  // the last directory it reported

  bool started() const { return end != End::not_started; }
};

// Runs the program and waits for it. A program that stops (CTRL+Z in a program without job
// control) is continued: the editor waits for it to end.
ProgramOutcome run_program(const ProgramRun& run);

// Runs a program from an argument vector and waits for it to end. Answers its exit status, or
// -1 when it could not be started or was killed.
int run_program(const std::vector<std::string>& argv);

struct Editor;

// Runs another program with the terminal handed to it: the editor's terminal is given back
// while it runs (with `preface` written on the shell's screen first) and taken again after,
// the screen drawn anew; with `pause` the user reads what it left ("Hit Any Key") before the
// editor's screen returns. Device errors are the caller's to quiet.
ProgramOutcome run_handed_over(Editor& ed, ProgramRun run, bool pause,
                               const std::string& preface = {});

// run_handed_over with device errors answered quietly. Answers the exit status, or -1.
int run_other_program(Editor& ed, const std::vector<std::string>& argv, bool pause);

}  // namespace tevo
