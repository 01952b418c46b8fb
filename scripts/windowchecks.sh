#!/usr/bin/env bash
# Drives rdcalc under Xvfb with real key events (xdotool) and the real
# clipboard (xclip) and checks three things a user does:
#   1. "1,5" and a line break pasted into x (Shift+Insert), t = 1, Enter:
#      the seven results are those of rdcalc-cli for x = 1,5;
#   2. 200 letters pasted into x, Enter: Ctrl+C in the error box puts the
#      caption and the whole message on the clipboard;
#   3. a run of 2147483647 terms, closed by the window manager's request
#      (WM_DELETE_WINDOW) once the progress box shows: the program ends
#      with exit code 0; prints how long it took to end.
# Saves the screen with the error box as BUILD/window-errorbox.png.
# Usage: scripts/windowchecks.sh [build directory, default "build"]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
source scripts/windowunderxvfb.sh "$build"

fail() { echo "FAILED: $*" >&2; exit 1; }
clip() { xclip -selection clipboard -o 2>/dev/null || true; }
windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
wait_for_windows() {  # count: waits up to 10 s for that many windows
  for _ in $(seq 100); do [ "$(windows)" -eq "$1" ] && return 0; sleep 0.1; done
  fail "expected $1 windows of the program"
}

# 1. The focus starts in x. Paste, Enter, t, Enter computes; then Tab
# from t to the calculate button and on through the seven result fields,
# each entered with its text selected, copying each.
printf '1,5\n' | xclip -selection clipboard
xdotool key shift+Insert Return
xdotool type --delay 20 1
xdotool key Return
sleep 0.5
xdotool key Tab
results=()
for _ in 1 2 3 4 5 6 7; do
  xdotool key Tab ctrl+c
  sleep 0.2
  results+=("$(clip)")
done
expected=$(LC_ALL=C "$build/bin/rdcalc-cli" --separator=, 1 100000 1,5 1)
[ "$(printf '%s\n' "${results[@]}")" = "$expected" ] ||
  fail "results after pasting \"1,5\" and a line break:
$(printf '%s\n' "${results[@]}")
expected:
$expected"
echo "pasted 1,5 and a line break: the results of x = 1,5"

# 2. Back to x (Shift+Tab from the first result field passes the calculate
# button and t), which is entered with its text selected.
letters=$(printf 'a%.0s' $(seq 200))
printf '%s' "$letters" | xclip -selection clipboard
for _ in 1 2 3 4 5 6 7 8 9; do xdotool key shift+Tab; done
xdotool key shift+Insert Tab Return
wait_for_windows 2
sleep 0.5
import -window root "$build/window-errorbox.png"
printf 'before' | xclip -selection clipboard
xdotool key ctrl+c
sleep 0.3
copied=$(clip)
expected="rdcalc
'$letters' is not a valid floating point value"
[ "$copied" = "$expected" ] || fail "Ctrl+C in the error box copied:
$copied"
xdotool key Escape
wait_for_windows 1
echo "Ctrl+C in the error box: the caption and the whole message of 200 letters"

# 3. The focus is back in t. x = 1 and 2147483647 terms (each field is
# entered with its text selected), Enter in t.
xdotool key shift+Tab
xdotool type --delay 20 1
xdotool key shift+Tab
xdotool type --delay 20 2147483647
xdotool key Tab Tab Return
wait_for_windows 2
sleep 1
/usr/bin/python3 - "$window" <<'EOF'
import sys
from Xlib import X, display, protocol
d = display.Display()
w = d.create_resource_object('window', int(sys.argv[1]))
message = protocol.event.ClientMessage(
    window=w, client_type=d.intern_atom('WM_PROTOCOLS'),
    data=(32, [d.intern_atom('WM_DELETE_WINDOW'), X.CurrentTime, 0, 0, 0]))
w.send_event(message, event_mask=X.NoEventMask)
d.flush()
EOF
asked=$(date +%s.%N)
status=0
wait "$program_pid" || status=$?
ended=$(date +%s.%N)
program_pid=
[ "$status" -eq 0 ] || fail "closed during a run: exit code $status"
echo "closed during a run of 2147483647 terms: exit code 0 after $(LC_ALL=C awk "BEGIN { printf \"%.3f\", $ended - $asked }") s"
