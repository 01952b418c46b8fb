#!/usr/bin/env bash
# Builds the Debian package: installs what building it needs, builds the
# programs without tests in their own build directory and makes
# rdcalc_<version>_amd64.deb there with CPack.
#   scripts/package.sh [build directory, default "build-package"]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-package}"
source scripts/packages.sh

install_packages "${build_packages[@]}" "${package_packages[@]}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DRDCALC_TESTS=OFF -DRDCALC_BENCH=OFF
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
echo "package: $(ls "$build"/rdcalc_*.deb)"
