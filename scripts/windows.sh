#!/usr/bin/env bash
# The zips of the Windows builds: rdcalc-cli.exe, its licence and a short
# readme, for the 32-bit (i686) and the 64-bit (x86-64) build, in
# build-windows-zips/rdcalc-cli-VERSION-win32.zip and -win64.zip. Builds
# the programs without the tests in build-windows-ARCH-release/, stripped
# by the linker (strip would write a time stamp into the program).
#   scripts/windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_packages "${windows_build_packages[@]}" python3
jobs="$(nproc)"
version="$(sed -n 's/^project(rdcalc VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
out="$PWD/build-windows-zips"
mkdir -p "$out"

for arch in i686 x86_64; do
  case "$arch" in i686) name=win32 ;; x86_64) name=win64 ;; esac
  dir="build-windows-$arch-release"
  cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-$arch.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DRDCALC_WINDOW=OFF -DRDCALC_TESTS=OFF -DRDCALC_BENCH=OFF -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-s >/dev/null
  cmake --build "$dir" -j"$jobs" --target rdcalc-cli
  stage="$dir/rdcalc-cli-$version-$name"
  rm -rf "$stage"
  mkdir -p "$stage"
  cp "$dir/bin/rdcalc-cli.exe" "$stage/"
  # Windows's own line ends, for Notepad.
  sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
  sed -e "s/@VERSION@/$version/" -e "s/@BITS@/${name#win}/" packaging/windows-readme.txt | sed 's/$/\r/' \
    >"$stage/README.txt"
  zip="$out/rdcalc-cli-$version-$name.zip"
  # The entries in a fixed order with the last commit's time and nothing
  # else of the files' (no owner, no access times), so that the same
  # sources give the same zip.
  stamp="$(TZ=UTC git log -1 --format=%cd --date=format-local:'%Y %m %d %H %M %S' 2>/dev/null ||
           echo '2020 01 01 00 00 00')"
  python3 - "$zip" "$stage" "$stamp" <<'PY'
import os, sys, zipfile
zip_path, stage, stamp = sys.argv[1], sys.argv[2], tuple(int(f) for f in sys.argv[3].split())
top = os.path.basename(stage)
with zipfile.ZipFile(zip_path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for name in ("rdcalc-cli.exe", "LICENSE.txt", "README.txt"):
        entry = zipfile.ZipInfo(f"{top}/{name}", date_time=stamp)
        entry.compress_type = zipfile.ZIP_DEFLATED
        entry.external_attr = 0o644 << 16
        with open(os.path.join(stage, name), "rb") as f:
            z.writestr(entry, f.read())
PY
  echo "$zip"
done
