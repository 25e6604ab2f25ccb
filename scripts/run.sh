#!/usr/bin/env bash
# Builds the editor (installing what is missing) and starts it; arguments go to the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
if [ -x build/default/tevo ]; then exec build/default/tevo "$@"; fi
exec build/default/tevo-keytest "$@"
