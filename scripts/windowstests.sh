#!/usr/bin/env bash
# The Windows builds tested under Wine: both builds (i686 and x86-64) of
# rdcalc-cli.exe and the Qt-free suite in build-windows-ARCH/, the suite run
# under Wine (but for the exhaustive scans), and rdcalc-cli.exe compared
# with the Linux rdcalc-cli of LINUX_BUILD on a table of inputs, byte for
# byte (tests/windows/clicompare.sh).
#   scripts/windowstests.sh [LINUX_BUILD]     (default build)
# Wine runs in a prefix made afresh for the run and removed after it,
# without a display and with every debugging channel off.
set -euo pipefail
cd "$(dirname "$0")/.."
linux_build="${1:-build}"
jobs="$(nproc)"

WINEPREFIX="$(mktemp -d)/prefix"
export WINEPREFIX
trap 'wineserver -k 2>/dev/null || true; rm -rf "$(dirname "$WINEPREFIX")"' EXIT
scripts/wine.sh cmd /c exit 0
echo "-- a fresh Wine prefix: ${SECONDS} s"

for arch in i686 x86_64; do
  dir="build-windows-$arch"
  start=$SECONDS
  echo "-- $arch: build"
  cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-$arch.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DRDCALC_WINDOW=OFF -DRDCALC_TESTS=ON -DRDCALC_BENCH=OFF >/dev/null
  cmake --build "$dir" -j"$jobs"
  echo "-- $arch: built in $((SECONDS - start)) s; the suite under Wine"
  start=$SECONDS
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
  echo "-- $arch: the suite in $((SECONDS - start)) s; rdcalc-cli.exe against $linux_build/bin/rdcalc-cli"
  start=$SECONDS
  bash tests/windows/clicompare.sh "$linux_build/bin/rdcalc-cli" "$dir/bin/rdcalc-cli.exe"
  bash tests/windows/streamchecks.sh "$dir/bin/rdcalc-cli.exe"
  echo "-- $arch: compared in $((SECONDS - start)) s"
done
