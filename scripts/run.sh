#!/usr/bin/env bash
# Installs what building and running the program needs (no test tools),
# builds it and starts it. Without a display to show the window on, it
# says so before building, builds all the same and starts nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

# The program decides for itself when a Qt platform is named.
no_display=
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  no_display="run.sh: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"
  echo "$no_display: building only." >&2
  echo "run.sh: start build/bin/rdcalc from a graphical session; build/bin/rdcalc-cli needs none." >&2
fi

install_packages "${build_packages[@]}" "${run_packages[@]}"
# The tests and benchmarks are built where their libraries are installed
# (RDCALC_TESTS=AUTO), which this script does not install.
cmake --preset release
cmake --build build -j"$(nproc)" --target rdcalc rdcalc-cli
if [ -n "$no_display" ]; then
  echo "$no_display: built build/bin/rdcalc, not started." >&2
  exit 0
fi
exec build/bin/rdcalc
