# Sourced by the scripts that drive the window: starts rdcalc from the
# build directory $1 (default "build") on a fresh Xvfb display, in the
# Russian locale (with the decimal comma), and leaves its window in view and
# focused. Sets program_pid and window; both are killed on exit.
program="${1:-build}/bin/rdcalc"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }
mkdir -p docs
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
# The window stands at -4, -4; bring it fully into view.
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"
sleep 1
