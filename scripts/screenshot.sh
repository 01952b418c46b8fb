#!/usr/bin/env bash
# Starts rdcalc under Xvfb, types the default example (x = 1, t = 1, Enter)
# with xdotool and saves the window before and after as PNGs:
#   docs/window-before.png, docs/window-after.png
# Usage: scripts/screenshot.sh [build directory, default "build"]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windowunderxvfb.sh "${1:-build}"
import -window "$window" docs/window-before.png

xdotool type --delay 50 1
xdotool key Return
xdotool type --delay 50 1
xdotool key Return
sleep 2
import -window "$window" docs/window-after.png
echo "saved docs/window-before.png docs/window-after.png"
