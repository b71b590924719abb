#!/usr/bin/env bash
# Builds the development preset and the browser build, then runs every test:
# unit, scenario, slow and the browser's (which skip without a browser build).
# Usage: scripts/test.sh [ctest arguments, e.g. -L unit]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" dev
# The browser build is tested too; where it cannot be made (no Emscripten,
# no reach to the source packages) the run goes on and its tests skip, saying so.
if ! "$root/scripts/web.sh" build; then
  echo "test.sh: the browser build failed (see above); the web tests will skip" >&2
fi
cd "$root"
ctest --preset dev "$@"
# Under root, the tests that skip there run once more as an unprivileged user.
if [[ $# -eq 0 && $(id -u) -eq 0 ]]; then "$root/scripts/test-unprivileged.sh" "$root/build/dev"; fi
