#!/usr/bin/env bash
# Builds the release preset and packs it as a Debian package:
# build/release/groundworks_<version>_<arch>.deb, installable with
#   apt-get install ./build/release/groundworks_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" release
cd "$root/build/release"
rm -f groundworks_*.deb
cpack -G DEB
ls "$root"/build/release/groundworks_*.deb
