#!/usr/bin/env bash
# The plot window under Xvfb, driven by real key events (xdotool):
#  1. types x = 1, t = 1 and Enter into the main window, presses F2 and
#     checks that a window whose title begins with "Графики" opens within
#     the screen; saves in PICTURES
#     its three plots as plots-profile.png, plots-evolution.png
#     and plots-convergence.png, the convergence with the true errors
#     of n and d²n/dx² as plots-errors.png, the accuracy table as
#     plots-accuracy.png, the values shown for the point under the
#     mouse as plots-hover.png, and the map of n and of the size of
#     its true error as plots-map.png and plots-map-error.png;
#  2. goes back to the main window, types t = 2 and Enter: the main window
#     computes as before, and the plots are drawn again for t = 2;
#  3. types the largest term count, presses F2 (a computation of hours),
#     closes the plot window with Escape and checks that the program then
#     uses no processor time: the computation was cancelled;
#  4. presses F2 again: the closed plot window comes back and computes
#     anew, until Escape closes it again.
# Usage: scripts/plotwindow.sh [BUILD [PICTURES]]
#   BUILD: the build directory, default "build"; PICTURES: where the
#   pictures go, default BUILD/pictures ("docs" renews the README's)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windowunderxvfb.sh "${1:-build}" "${2:-}"

fail() { import -window root /tmp/plotwindow-fail.png; echo "$1 (screen: /tmp/plotwindow-fail.png)" >&2; exit 1; }
# Processor time the program has used, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$program_pid/stat"; }
# Ticks used over one second.
busy() { local a; a=$(ticks); sleep 1; echo $(( $(ticks) - a )); }
title() { xdotool getwindowname "$1"; }

# 1. x = 1, t = 1, Enter, F2.
xdotool type --delay 30 1
xdotool key Return
xdotool type --delay 30 1
xdotool key Return F2
plots=$(timeout 10 xdotool search --sync --onlyvisible --name '^Графики') || fail "no plot window after F2"
plots=${plots%%$'\n'*}
echo "F2 opened: $(title "$plots")"
[[ "$(title "$plots")" == Графики* ]] || fail "the plot window's title does not begin with Графики"
# Within the screen, wherever there was room for it beside the main window.
eval "$(xdotool getwindowgeometry --shell "$plots")"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
echo "the plot window opened at $X,$Y, $WIDTH x $HEIGHT, on a screen of $screen_width x $screen_height"
(( X >= 0 && Y >= 0 && X + WIDTH <= screen_width && Y + HEIGHT <= screen_height )) ||
  fail "the plot window opened beyond the screen"
xdotool windowmove --sync "$plots" 0 0
# The three views computed; the accuracy and the map come when their tab
# is shown, the convergence's true errors when their box is checked.
sleep 12
import -window "$plots" "$pictures"/plots-profile.png
xdotool mousemove --window "$plots" 178 24 click 1
sleep 0.5
import -window "$plots" "$pictures"/plots-evolution.png
xdotool mousemove --window "$plots" 284 24 click 1
sleep 0.5
import -window "$plots" "$pictures"/plots-convergence.png
# The boxes of the true errors of n and of d²n/dx², at the left of the row
# below the plot.
eval "$(xdotool getwindowgeometry --shell "$plots")"
xdotool mousemove --window "$plots" 18 $(( HEIGHT - 43 )) click 1
xdotool mousemove --window "$plots" 104 $(( HEIGHT - 43 )) click 1
sleep 2
import -window "$plots" "$pictures"/plots-errors.png
xdotool mousemove --window "$plots" 445 24 click 1
sleep 2
import -window "$plots" "$pictures"/plots-accuracy.png
xdotool mousemove --window "$plots" 60 24 click 1
# The mouse on n(x, t) at x = 1 (where the default layout draws it).
xdotool mousemove 587 484
sleep 0.3
xdotool mousemove 588 483
sleep 1.5
import -window root -crop 946x660+0+0 +repage "$pictures"/plots-hover.png
# The map; then its second choice (the box above it: a click, Down,
# Enter), the size of the true error.
xdotool mousemove --window "$plots" 372 24 click 1
sleep 10
import -window "$plots" "$pictures"/plots-map.png
xdotool mousemove --window "$plots" 130 56 click 1
sleep 0.5
xdotool key Down Return
sleep 1
import -window "$plots" "$pictures"/plots-map-error.png

# 2. Back in the main window (focus in t, where Enter left it): t = 2.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key BackSpace
xdotool type --delay 30 2
xdotool key Return
sleep 1
echo "after t = 2 and Enter in the main window: $(title "$plots")"
[[ "$(title "$plots")" == *"t = 2" ]] || fail "the plots were not drawn again for t = 2"

# 3. The largest term count (Shift+Tab twice from t selects the term
#    count's text), F2, then Escape in the plot window.
xdotool key shift+Tab shift+Tab
xdotool type --delay 20 2147483647
xdotool key F2
sleep 1
[[ "$(title "$plots")" == *"членов ряда 2147483647"* ]] || fail "F2 did not draw the plots for the new term count"
computing=$(busy)
xdotool windowactivate --sync "$plots" 2>/dev/null || xdotool windowfocus --sync "$plots"
xdotool key Escape
sleep 0.5
xdotool search --onlyvisible --name '^Графики' >/dev/null && fail "Escape did not close the plot window"
after=$(busy)
echo "processor ticks in one second: computing $computing, after closing $after"
[ "$computing" -ge 20 ] || fail "the long computation did not run"
[ "$after" -le 5 ] || fail "closing the plot window did not cancel its computation"

# 4. F2 in the main window brings the closed plot window back, computing.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key F2
plots=$(timeout 10 xdotool search --sync --onlyvisible --name '^Графики') || fail "F2 did not bring the plots back"
plots=${plots%%$'\n'*}
again=$(busy)
echo "F2 brought the plots back; processor ticks in one second: $again"
[ "$again" -ge 20 ] || fail "the plots brought back did not compute the cancelled run anew"
xdotool windowactivate --sync "$plots" 2>/dev/null || xdotool windowfocus --sync "$plots"
xdotool key Escape
sleep 0.5
xdotool search --onlyvisible --name '^Графики' >/dev/null && fail "Escape did not close the plots brought back"
echo "saved plots-profile.png plots-evolution.png plots-convergence.png plots-errors.png" \
  "plots-accuracy.png plots-hover.png plots-map.png plots-map-error.png in $pictures"
