#!/usr/bin/env bash
# Runs an end-to-end test program, then the cases that failed up to twice more: these tests
# time real terminals and can miss a deadline on a loaded machine (other test programs run
# beside them). A case that fails three times fails; a program that does not run to its end or
# name its failed cases (a crash) fails at once.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] && exit 0
# A program that did not run to its end (a crash part way) fails as it is.
grep -q '^\[==========\] .* ran\.' "$log" || exit "$status"
failed=$(sed -n 's/^\[  FAILED  \] \([A-Za-z0-9_/.]*\) (.*/\1/p' "$log" | sort -u | paste -sd: -)
[ -n "$failed" ] || exit "$status"
for attempt in 2 3; do
  echo "== running the failed cases again (run $attempt of 3): $failed"
  "$@" --gtest_filter="$failed" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  [ "$status" -eq 0 ] && exit 0
  grep -q '^\[==========\] .* ran\.' "$log" || exit "$status"
  again=$(sed -n 's/^\[  FAILED  \] \([A-Za-z0-9_/.]*\) (.*/\1/p' "$log" | sort -u | paste -sd: -)
  [ -n "$again" ] || exit "$status"
  failed=$again
done
exit "$status"
