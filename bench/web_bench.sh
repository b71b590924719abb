#!/usr/bin/env bash
# The browser build beside the desktop one on this machine: the page's
# download size, the time to its first drawn frames in headless Chromium
# (without a GPU: Chromium's SwiftShader, and Mesa's llvmpipe through ANGLE,
# the rasteriser the desktop build uses), and the frame time of one mode-1
# level in both at the same size, with the ratios. The level is the heaviest
# of mode 1 in bench/frame_bench.sh (give it as LEVEL, 0-9). The load
# average is printed first: other work on the machine skews both.
#   bench/web_bench.sh [LEVEL] [NATIVE_BUILD_DIR] [WEB_BUILD_DIR] [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
level=${1:-7}
native=${2:-$root/build/bench}
web=${3:-$root/build/web}
seconds=${4:-10}
game="$native/app/groundworks"
[[ -x "$game" ]] || { echo "no $game: build first" >&2; exit 2; }
[[ -f "$web/index.wasm" ]] || { echo "no $web/index.wasm: ./scripts/web.sh build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/level.json" <<JSON
{"content": "/content", "scene": "Gameplay", "seed": 1,
 "store": {"Mode": 1, "Level1": $level, "UnlockedLevels1": 9, "Tutorial": 1, "First": 1, "agreed": 1},
 "steps": [{"do": "wait", "seconds": 1.0},
           {"do": "click", "path": "Canvas/Briefing/CloseButton"},
           {"do": "wait", "seconds": 1.0}]}
JSON
sed "s|\"/content\"|\"$root/content\"|" "$work/level.json" >"$work/native.json"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
frames=$((seconds * 60))
native_line=$(xvfb-run -a "$game" --size 1280x720 --scenario "$work/native.json" --frames "$frames" 2>/dev/null | grep '^frames')
echo "native mode 1 level $level at 1280x720: $native_line"
web_out=$(node "$root/bench/web_bench.mjs" "$web" "$work/level.json" "$seconds" 1280 720)
echo "$web_out"
native_ms=$(sed -nE 's/^frames [0-9]+: ([0-9.]+) ms a frame.*/\1/p' <<<"$native_line")
native_logic=$(sed -nE 's/.*game logic ([0-9.]+) ms.*/\1/p' <<<"$native_line")
for gl in swiftshader mesa; do
  web_ms=$(sed -nE "s/^level frames \($gl\) at [0-9x]+: ([0-9.]+) ms a frame.*/\1/p" <<<"$web_out")
  web_logic=$(sed -nE "s/^level frames \($gl\).*game logic ([0-9.]+) ms.*/\1/p" <<<"$web_out")
  [[ -n "$native_ms" && -n "$web_ms" ]] &&
    awk "BEGIN {printf \"browser ($gl) / native: frame time %.2f, game logic %.2f\n\", $web_ms / $native_ms, $web_logic / $native_logic}"
done
