#!/usr/bin/env bash
# Frame time of each level in the desktop window at 1280x720 (under
# xvfb-run: Mesa's llvmpipe when there is no GPU): the mean and the worst
# frame, the game logic's share from the engine's frame profile, and the
# meshes and draw calls of the last frame. The heaviest level (by mean) is
# named last. llvmpipe draws on every core, so the load average printed first
# says how far other work on the machine skews the figures.
#
#   bench/frame_bench.sh [BUILD_DIR] [FRAMES] [MODES]     (MODES: "1 2 3" by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/dev}
frames=${2:-300}
modes=${3:-1 2 3}
game="$build/app/groundworks"
[[ -x "$game" ]] || { echo "no $game: build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "frames 300: 9.81 ms a frame (102 fps), worst 14.20 ms; game logic 1.20 ms (12.2 %), drawing 8.40 ms"
field() { sed -nE "s/$1/\\1/p" <<<"$2"; }

heaviest="" heaviestMs=0 heaviestLine=""
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for mode in $modes; do
  for level in $(seq 0 9); do
    scenario="$work/m${mode}l$level.json"
    cat >"$scenario" <<JSON
{"content": "$root/content", "scene": "Gameplay", "seed": 1,
 "store": {"Mode": $mode, "Level$mode": $level, "UnlockedLevels$mode": 9, "Tutorial": 1, "First": 1},
 "steps": [{"do": "wait", "seconds": 1.0},
           {"do": "click", "path": "Canvas/Briefing/CloseButton"},
           {"do": "wait", "seconds": 1.0}]}
JSON
    if ! out=$(xvfb-run -a "$game" --size 1280x720 --scenario "$scenario" --frames "$frames" 2>/dev/null); then
      echo "mode $mode level $level: did not run"
      continue
    fi
    summary=$(grep '^frames' <<<"$out")
    drawn=$(grep '^drawn' <<<"$out")
    ms=$(field '^frames [0-9]+: ([0-9.]+) ms a frame.*' "$summary")
    worst=$(field '.*worst ([0-9.]+) ms.*' "$summary")
    logic=$(field '.*game logic [0-9.]+ ms \(([0-9.]+) %\).*' "$summary")
    meshes=$(field '^drawn: ([0-9]+) meshes.*' "$drawn")
    calls=$(field '.* ([0-9]+) draw calls.*' "$drawn")
    line="mode $mode level $level: $ms ms a frame, worst $worst ms, game logic $logic %, $meshes meshes in $calls draw calls"
    echo "$line"
    if awk "BEGIN {exit !($ms > $heaviestMs)}"; then heaviest="$mode/$level" heaviestMs=$ms heaviestLine=$line; fi
  done
done
[[ -n "$heaviest" ]] && echo "heaviest: $heaviestLine"
