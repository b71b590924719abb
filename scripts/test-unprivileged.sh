#!/usr/bin/env bash
# Runs, as an unprivileged user, the tests that skip themselves under root
# (root writes into read-only folders, so a permission fault cannot be shown
# there). Every CI run is root: this is where those tests run at all.
# Usage: scripts/test-unprivileged.sh [build dir, default build/dev]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/dev}
if [[ $(id -u) -ne 0 ]]; then
  echo "test-unprivileged: not root; these tests already ran in the suite"
  exit 0
fi
if ! command -v setpriv >/dev/null; then
  echo "test-unprivileged: skipped, setpriv (util-linux) is not installed" >&2
  exit 0
fi
# binary (relative to the build dir) and the tests of it that skip as root
cases=(
  "tests/host/services/gw_tests_services DataPaths.AParentWithoutWriteAccessIsReported:FailedWrite.AReadOnlyDirectory"
)
# The build folder may sit where the unprivileged user cannot reach (under
# /root): each binary runs from a copy in a folder of its own.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
chmod 0755 "$stage"
status=0
for entry in "${cases[@]}"; do
  read -r binary filter <<<"$entry"
  cp "$build/$binary" "$stage/"
  chmod 0755 "$stage/$(basename "$binary")"
  echo "test-unprivileged: $filter as nobody"
  out=$(cd "$stage" && HOME="$stage" TMPDIR=/tmp setpriv --reuid=nobody --regid=nogroup --clear-groups \
        "$stage/$(basename "$binary")" --gtest_filter="$filter" 2>&1) || status=1
  printf '%s\n' "$out" | grep -E '^\[  (PASSED|FAILED|SKIPPED) ' || true
  # A skip here would mean the tests did not run after all.
  if grep -q '^\[  SKIPPED \]' <<<"$out" || ! grep -q '^\[  PASSED  \] ' <<<"$out"; then status=1; fi
  [[ $status -eq 0 ]] || printf '%s\n' "$out" >&2
done
exit $status
