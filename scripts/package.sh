#!/usr/bin/env bash
# Builds the Debian package: installs what building it needs, builds the
# programs and makes rdcalc_<version>_amd64.deb with CPack. A build
# directory that is configured already (as scripts/test.sh leaves build/:
# Release, the same programs) is built and packed as it is; any other is
# configured for the programs alone, without tests.
#   scripts/package.sh [build directory, default "build-package"]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-package}"
source scripts/packages.sh

install_packages "${build_packages[@]}" "${package_packages[@]}"
if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt" 2>/dev/null; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DRDCALC_TESTS=OFF -DRDCALC_BENCH=OFF
fi
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/rdcalc_*.deb
(cd "$build" && cpack -G DEB)
echo "package: $(ls "$build"/rdcalc_*.deb)"
