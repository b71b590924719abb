#!/usr/bin/env bash
# Installs what is missing, configures and builds one preset (default: dev).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-dev}
"$root/scripts/setup.sh"
cd "$root"
[[ -f "build/$preset/build.ninja" ]] || cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
