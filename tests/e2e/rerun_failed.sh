#!/usr/bin/env bash
# Runs an end-to-end test program, then the cases that failed once more: these tests time real
# terminals and can miss a deadline on a loaded machine. A case that fails twice fails; a
# program that ends without naming its failed cases (a crash, a timeout) fails at once.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] && exit 0
failed=$(sed -n 's/^\[  FAILED  \] \([A-Za-z0-9_/.]*\) (.*/\1/p' "$log" | sort -u | paste -sd: -)
[ -n "$failed" ] || exit "$status"
echo "== running the failed cases again: $failed"
exec "$@" --gtest_filter="$failed"
