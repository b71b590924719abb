#!/usr/bin/env bash
# Builds the address and undefined-behaviour sanitizer preset and runs every
# test under it but the browser's (they load the browser build, which the
# sanitizers do not reach). The random-input soak and the crash test of the
# slow label run here too: under the sanitizers the soak is their long look.
# Usage: scripts/test-asan.sh [ctest arguments]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" asan
cd "$root"
ctest --preset asan -LE web "$@"
