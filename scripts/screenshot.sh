#!/usr/bin/env bash
# Starts rdcalc under Xvfb, types the default example (x = 1, t = 1, Enter)
# with xdotool and saves the window before and after as PNGs:
#   docs/window-before.png, docs/window-after.png
# Usage: scripts/screenshot.sh [build directory, default "build"]
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build}/bin/rdcalc"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }
mkdir -p docs

# The window as its Russian users see it: with the decimal comma.
export LC_ALL="${LC_ALL:-ru_RU.UTF-8}"

display=:$((90 + RANDOM % 100))
program_pid=
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
trap 'kill $program_pid "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$program" &
program_pid=$!
window=$(xdotool search --sync --onlyvisible --name 'rdcalc\.example\.org')
# The window stands at -4, -4; bring it fully into view for the picture.
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"
sleep 1
import -window "$window" docs/window-before.png

xdotool type --delay 50 1
xdotool key Return
xdotool type --delay 50 1
xdotool key Return
sleep 2
import -window "$window" docs/window-after.png
echo "saved docs/window-before.png docs/window-after.png"
