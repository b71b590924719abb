#!/usr/bin/env bash
# Installs what is missing, configures and builds one preset (default: dev).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-dev}
# Only the fuzz preset needs the fuzz toolchain.
if [[ "$preset" == fuzz ]]; then "$root/scripts/setup.sh" fuzz; else "$root/scripts/setup.sh"; fi
cd "$root"
[[ -f "build/$preset/build.ninja" ]] || cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
