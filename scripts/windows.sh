#!/usr/bin/env bash
# The zips of the Windows builds: rdcalc-cli.exe, its licence and a short
# readme, for the 32-bit (i686) and the 64-bit (x86-64) build, in
# build-windows-zips/rdcalc-cli-VERSION-win32.zip and -win64.zip. Builds
# the programs without the tests in build-windows-ARCH-release/.
#   scripts/windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_packages "${windows_build_packages[@]}"
jobs="$(nproc)"
version="$(sed -n 's/^project(rdcalc VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
out="$PWD/build-windows-zips"
mkdir -p "$out"

for arch in i686 x86_64; do
  case "$arch" in i686) name=win32 ;; x86_64) name=win64 ;; esac
  dir="build-windows-$arch-release"
  cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-$arch.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DRDCALC_WINDOW=OFF -DRDCALC_TESTS=OFF -DRDCALC_BENCH=OFF >/dev/null
  cmake --build "$dir" -j"$jobs" --target rdcalc-cli
  stage="$dir/rdcalc-cli-$version-$name"
  rm -rf "$stage"
  mkdir -p "$stage"
  cp "$dir/bin/rdcalc-cli.exe" "$stage/"
  "$arch-w64-mingw32-strip" "$stage/rdcalc-cli.exe"
  # Windows's own line ends, for Notepad.
  sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
  sed -e "s/@VERSION@/$version/" -e "s/@BITS@/${name#win}/" packaging/windows-readme.txt | sed 's/$/\r/' \
    >"$stage/README.txt"
  zip="$out/rdcalc-cli-$version-$name.zip"
  rm -f "$zip"
  # The entries in a fixed order with the last commit's time, so that the
  # same sources give the same zip.
  stamp="$(TZ=UTC git log -1 --format=%cd --date=format-local:'%Y-%m-%d %H:%M:%S UTC' 2>/dev/null ||
           echo '2020-01-01 00:00:00 UTC')"
  top="$(basename "$stage")"
  (cd "$dir" && cmake -E tar cf "$zip" --format=zip --mtime="$stamp" \
    "$top/rdcalc-cli.exe" "$top/LICENSE.txt" "$top/README.txt")
  echo "$zip"
done
