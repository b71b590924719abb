#!/usr/bin/env bash
# The game in a browser: installs what is missing (Emscripten and the rest of
# scripts/packages.txt), unpacks Bullet's and Dear ImGui's Debian sources
# (scripts/web_sources.sh), builds build/web/index.html with its script,
# module and data, then serves build/web on 127.0.0.1 and prints the address.
#   scripts/web.sh              build and serve (PORT from $GW_WEB_PORT, default 8080)
#   scripts/web.sh build        only build
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-serve}
case "$mode" in
  serve|build) ;;
  *) echo "usage: scripts/web.sh [build]" >&2; exit 2 ;;
esac
"$root/scripts/setup.sh"
cd "$root"
"$root/scripts/web_sources.sh" build/web
[[ -f build/web/build.ninja ]] || cmake --preset web >/dev/null
cmake --build --preset web
[[ "$mode" == build ]] && exit 0

port=${GW_WEB_PORT:-8080}
echo "web: serving build/web at http://127.0.0.1:$port/ (Ctrl-C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build/web"
