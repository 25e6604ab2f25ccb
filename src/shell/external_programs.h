#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/run_program.h"

namespace tevo {

struct Editor;

// What another program is run for.
enum class ProgramKind : uint8_t {
  shell = 0,              // the shell escape
  contents_tool = 6,      // the F4 user command, else the contents tool, with a file name
  sibling_tool = 7,       // the F5 user command, else the second tool
  nothing = 8,            // does nothing
  environment_setup = 9,  // the set-up program, which may rewrite TEVO.DEF
  header_tool = 10,       // the header tool, with the caller's arguments
};

// The tools that come with the editor, looked for in the program's directory.
inline constexpr std::string_view kContentsToolName = "QUIM";
inline constexpr std::string_view kSiblingToolName = "WAF";
inline constexpr std::string_view kSetupToolName = "OSLA";
inline constexpr std::string_view kHeaderToolName = "GRUN";

// Runs the program of `kind`: the user command of the settings file when one is set for it
// (its words as the argument vector, then "Hit Any Key"), else the editor's own tool from the
// program's directory. A user command whose program is the contents tool's name in any case
// runs that tool with its file question. `arguments` go to the header tool.
void run_tool(Editor& ed, ProgramKind kind, const std::vector<std::string>& arguments = {});

// Runs `run` (or, for ProgramKind::shell, the shell escape) with the terminal handed over and
// device errors answered quietly, then reports a program that could not start or was killed
// and draws the editing screen anew (not for the set-up program, whose caller does, nor while
// starting up).
void run_external(Editor& ed, ProgramKind kind, const ProgramRun& run = {}, bool pause = false);

// The message for a program that did not run to its end (not found, not executable, ended by a
// signal); nothing when it ran.
void report_outcome(Editor& ed, const std::string& program, const ProgramOutcome& outcome);

}  // namespace tevo
