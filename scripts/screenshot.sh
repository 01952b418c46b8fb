#!/usr/bin/env bash
# Starts rdcalc under Xvfb, types the default example (x = 1, t = 1, Enter)
# with xdotool and saves the window before and after as PNGs:
#   PICTURES/window-before.png, PICTURES/window-after.png
# Usage: scripts/screenshot.sh [BUILD [PICTURES]]
#   BUILD: the build directory, default "build"; PICTURES: where the
#   pictures go, default BUILD/pictures ("docs" renews the README's)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windowunderxvfb.sh "${1:-build}" "${2:-}"
import -window "$window" "$pictures"/window-before.png

xdotool type --delay 50 1
xdotool key Return
xdotool type --delay 50 1
xdotool key Return
sleep 2
import -window "$window" "$pictures"/window-after.png
echo "saved window-before.png and window-after.png in $pictures"
