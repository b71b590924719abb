#!/usr/bin/env bash
# Frame time of each mode-1 level in the desktop window at 1280x720 (under
# xvfb-run: Mesa's llvmpipe when there is no GPU), and the game logic's share
# of it from the engine's frame profile. The heaviest level is named last.
#
#   bench/frame_bench.sh [BUILD_DIR] [FRAMES]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/dev}
frames=${2:-300}
game="$build/app/groundworks"
[[ -x "$game" ]] || { echo "no $game: build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

heaviest="" heaviestMs=0
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for level in $(seq 0 9); do
  cat >"$work/level$level.json" <<JSON
{"content": "$root/content", "scene": "Gameplay", "seed": 1,
 "store": {"Mode": 1, "Level1": $level, "UnlockedLevels1": 9, "Tutorial": 1, "First": 1},
 "steps": [{"do": "wait", "seconds": 1.0},
           {"do": "click", "path": "Canvas/Briefing/CloseButton"},
           {"do": "wait", "seconds": 1.0}]}
JSON
  if ! out=$(xvfb-run -a "$game" --size 1280x720 --scenario "$work/level$level.json" --frames "$frames" 2>/dev/null); then
    echo "level $level: did not run"
    continue
  fi
  summary=$(grep '^frames' <<<"$out")
  drawn=$(grep '^drawn' <<<"$out")
  echo "level $level: $summary; $drawn"
  ms=$(sed -E 's/^frames [0-9]+: ([0-9.]+) ms.*/\1/' <<<"$summary")
  if awk "BEGIN {exit !($ms > $heaviestMs)}"; then heaviest=$level heaviestMs=$ms; fi
done
[[ -n "$heaviest" ]] && echo "heaviest: level $heaviest at $heaviestMs ms a frame"
