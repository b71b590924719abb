#!/usr/bin/env bash
# Unpacks Debian's source packages of Bullet and Dear ImGui for the browser
# build, at the same versions the desktop build links (the installed binary
# packages' source versions), under BUILD/deps. apt runs with a private
# configuration inside BUILD/deps/apt: its own deb-src list (made from the
# system's deb lines), package lists and cache, so the system's apt sources
# are not changed. Idempotent: a source tree already unpacked is kept.
#   scripts/web_sources.sh BUILD_DIR
set -euo pipefail
build=$(realpath -m "${1:?usage: scripts/web_sources.sh BUILD_DIR}")
deps="$build/deps"
apt="$deps/apt"
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/etc/preferences.d" "$deps/src"

# Bullet and ImGui at the version of the installed -dev packages, so both
# builds run the same library code.
source_version() { dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || true; }
declare -A want=([bullet]=libbullet-dev [imgui]=libimgui-dev)

have_all=true
for src in "${!want[@]}"; do
  [[ -f "$deps/src/$src.version" ]] || have_all=false
done
if $have_all; then exit 0; fi

# deb-src lines for every deb line of the system (one-line and deb822 files).
list="$apt/etc/sources.list"
: >"$list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ -f "$f" ]] && sed -nE 's/^deb (.*)$/deb-src \1/p' "$f" >>"$list"
done
for f in /etc/apt/sources.list.d/*.sources; do
  [[ -f "$f" ]] || continue
  sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt/etc/$(basename "$f")"
done
mkdir -p "$apt/etc/sources.list.d"
mv "$apt"/etc/*.sources "$apt/etc/sources.list.d/" 2>/dev/null || true

opts=(-o "Dir::Etc::SourceList=$list" -o "Dir::Etc::SourceParts=$apt/etc/sources.list.d"
      -o "Dir::Etc::Preferences=$apt/etc/preferences" -o "Dir::Etc::PreferencesParts=$apt/etc/preferences.d"
      -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "Dir::State::status=/var/lib/dpkg/status"
      -o "APT::Sandbox::User=root" -o "Debug::NoLocking=1")
apt-get "${opts[@]}" update -q >"$apt/update.log" 2>&1 || { cat "$apt/update.log" >&2; exit 1; }

cd "$deps/src"
for src in "${!want[@]}"; do
  [[ -f "$src.version" ]] && continue
  version=$(source_version "${want[$src]}")
  wanted=$src
  [[ -n "$version" ]] && wanted="$src=$version"
  rm -rf "$src"
  apt-get "${opts[@]}" source -q --download-only "$wanted" >"$apt/source-$src.log" 2>&1 ||
    { cat "$apt/source-$src.log" >&2; exit 1; }
  dsc=$(ls -t "$src"_*.dsc | head -n1)
  dpkg-source --no-check -x "$dsc" "$src" >/dev/null
  sed -nE 's/^Version: (.*)$/\1/p' "$dsc" | head -n1 >"$src.version"
  echo "web sources: $src $(cat "$src.version")"
done
