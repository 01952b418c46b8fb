#!/usr/bin/env bash
# Runs a Windows console program under Wine, quietly and without a
# display: scripts/wine.sh PROGRAM.exe [ARG]...
# The prefix is WINEPREFIX where it is set (scripts/windowstests.sh makes
# a fresh one for each run of the tests), else build-wine/prefix beside
# the sources. It is made on first use, once, whoever comes first (the
# build runs programs in parallel to list their tests), and holds the
# 64-bit and the 32-bit system, so that it runs both builds.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$here/build-wine/prefix}"
# No debugging channels; no Mono or Gecko to install (the dialog that
# offers them would wait for a click); no display: console programs need
# none, and no window can then open.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$(dirname "$WINEPREFIX")"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      wine wineboot --init >/dev/null 2>&1
      wineserver --wait
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
