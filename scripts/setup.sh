#!/usr/bin/env bash
# Installs the packages the project needs that are not installed yet, on
# Debian or Ubuntu. Idempotent and quick when everything is present; runs as
# root or through sudo.
#   scripts/setup.sh         the game's and its tests' packages (packages.txt)
#   scripts/setup.sh fuzz    those and the fuzz preset's clang (packages-fuzz.txt)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fuzz=false
case "${1:-}" in
  "") ;;
  fuzz) fuzz=true ;;
  *) echo "usage: scripts/setup.sh [fuzz]" >&2; exit 2 ;;
esac

as_root=()
[[ $(id -u) -ne 0 ]] && as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
lists_fresh=false
refresh_lists() {
  $lists_fresh && return 0
  "${as_root[@]}" apt-get update -q
  lists_fresh=true
}

installed() { [[ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" == "install ok installed" ]]; }
# Whether the package lists offer `$1` to install (a real package with a candidate).
# The output is captured whole first: `grep -q` would stop reading at its match,
# and under pipefail apt-cache's broken pipe would then read as "not offered".
offered() {
  local policy
  policy=$(apt-cache policy "$1" 2>/dev/null) || return 1
  [[ "$policy" =~ (^|$'\n')'  Candidate: '[^\(] ]]
}

missing=()
unknown=()
# One line of a list: a package, or alternatives "a | b". Nothing is needed
# when one of them is installed; else the first the distribution offers.
want() {
  local line=$1 alt
  IFS='|' read -r -a alts <<<"$line"
  for alt in "${alts[@]}"; do
    alt=${alt// /}
    installed "$alt" && return 0
  done
  refresh_lists
  for alt in "${alts[@]}"; do
    alt=${alt// /}
    if offered "$alt"; then
      missing+=("$alt")
      return 0
    fi
  done
  unknown+=("${line// /}")
}

read_list() {
  local line
  while read -r line; do
    [[ -z "$line" || "$line" == \#* ]] && continue
    want "${line//N/$2}"
  done <"$1"
}

# The fuzz toolchain's version: a clang here that has its runtime already,
# else the newest pair the package lists offer.
fuzz_version() {
  local n
  for n in $(seq 40 -1 14); do
    if installed "clang-$n" && installed "libclang-rt-$n-dev"; then echo "$n"; return 0; fi
  done
  refresh_lists >&2
  for n in $(seq 40 -1 14); do
    if offered "clang-$n" && offered "libclang-rt-$n-dev"; then echo "$n"; return 0; fi
  done
  return 1
}

read_list "$here/packages.txt" N
if $fuzz; then
  if ! version=$(fuzz_version); then
    echo "setup: this distribution offers no clang-N with its libFuzzer runtime libclang-rt-N-dev;" \
         "the fuzz preset cannot build here (the game and its tests do not need it)" >&2
    exit 1
  fi
  read_list "$here/packages-fuzz.txt" "$version"
fi

if [[ ${#unknown[@]} -gt 0 ]]; then
  echo "setup: this distribution has no package named ${unknown[*]}" \
       "(scripts/packages.txt lists Debian 12's names: install its counterpart, or add it there as \"name | other\")" >&2
  exit 1
fi
[[ ${#missing[@]} -eq 0 ]] && exit 0
echo "setup: installing ${missing[*]}"
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
