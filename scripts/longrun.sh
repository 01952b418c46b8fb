#!/usr/bin/env bash
# Runs the whole term range (2147483647 terms, D = 1, x = 1, t = 1) in the
# window under Xvfb, typed with xdotool, and reports how long the run took
# and the most memory the program held; saves the window with its progress
# box as PICTURES/window-progress.png.
# Usage: scripts/longrun.sh [BUILD [PICTURES]]
#   BUILD: the build directory, default "build"; PICTURES: where the
#   picture goes, default BUILD/pictures ("docs" renews the README's)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windowunderxvfb.sh "${1:-build}" "${2:-}"

# The focus starts in the x field; the term count is the field before it.
xdotool key shift+Tab ctrl+a
xdotool type --delay 20 2147483647
xdotool key Tab
xdotool type --delay 20 1
xdotool key Return
xdotool type --delay 20 1
start=$(date +%s.%N)
xdotool key Return

windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
sleep 5
[ "$(windows)" -ge 2 ] || { import -window root /tmp/longrun-fail.png; echo "no progress box after 5 s (screen: /tmp/longrun-fail.png)" >&2; exit 1; }
import -window root -crop 820x560+0+0 "$pictures"/window-progress.png
while [ "$(windows)" -ge 2 ]; do sleep 0.5; done
end=$(date +%s.%N)
import -window root -crop 820x560+0+0 /tmp/longrun-end.png
peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$program_pid/status")
echo "2147483647 terms in the window: $(awk "BEGIN { printf \"%.0f\", $end - $start }") s, at most $((peak_kb / 1024)) MB resident"
