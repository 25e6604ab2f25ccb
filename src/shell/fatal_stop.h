#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace tevo {

struct Editor;

// Raised by fatal_stop after its beeps and message; main() catches it, runs the exit routine
// and ends with status 1. (An exception rather than exit() so that the terminal is always given
// back through the same path and tests can observe the stop.)
struct FatalStop : std::runtime_error {
  explicit FatalStop(const std::string& message) : std::runtime_error(message) {}
};

// An unrecoverable failure: three beeps, the message (CP932) at the console cursor, then the
// program ends with status 1.
[[noreturn]] void fatal_stop(Editor& ed, std::string_view message);

}  // namespace tevo
