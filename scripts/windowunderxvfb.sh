# Sourced by the scripts that drive the window: starts rdcalc from the
# build directory $1 (default "build") on an Xvfb display of its own, in
# the Russian locale (with the decimal comma), and leaves its window in
# view and focused. Sets program_pid and window; both are killed on exit.
# Sets pictures, the folder for the pictures the script takes: $2, or
# BUILD/pictures, so that no run rewrites the pictures in docs/ unless
# asked to ("docs").
program="${1:-build}/bin/rdcalc"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }
pictures="${2:-${1:-build}/pictures}"
mkdir -p "$pictures"
export LC_ALL="${LC_ALL:-ru_RU.UTF-8}"

# Xvfb takes a display that no other X server holds and, once it accepts
# clients, writes its number to the pipe.
program_pid=
ready=$(mktemp -u)
mkfifo "$ready"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$ready" &
xvfb=$!
trap 'kill $program_pid "$xvfb" 2>/dev/null || true' EXIT
display_number=
read -r -t 30 display_number <"$ready" || true
rm -f "$ready"
[ -n "$display_number" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display_number"

"$program" &
program_pid=$!
window=$(xdotool search --sync --onlyvisible --name 'rdcalc\.example\.org')
# The window stands at -4, -4; bring it fully into view.
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"
sleep 1
