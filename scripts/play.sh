#!/usr/bin/env bash
# Builds the game and runs it. Arguments go to the program (see --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" dev >/dev/null
exec "$root/build/dev/app/groundworks" "$@"
