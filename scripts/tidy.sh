#!/usr/bin/env bash
# clang-tidy with the checks of .clang-tidy over every source under src/, on the compile
# database of the default build (configured when missing), in parallel. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/default
[ -f "$build/compile_commands.json" ] || cmake --preset default >/dev/null
# The compile database carries GCC-only warning flags (-Wno-restrict) that clang does not know.
run-clang-tidy -p "$build" -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
  "$PWD/src/.*\\.cpp\$"
