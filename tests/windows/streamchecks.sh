#!/usr/bin/env bash
# rdcalc-cli.exe's standard streams where they are no file: on a console
# (Wine's, on a terminal that `script` makes) the Russian texts arrive as
# UTF-8 whatever the console's code page, and the program ends normally
# once its streams are flushed at exit; into a pipe that its reader closes
# early it stops without a message, as the Linux tool does.
#   tests/windows/streamchecks.sh WINDOWS_RDCALC_CLI_EXE
set -uo pipefail
wine="$(cd "$(dirname "$0")/../.." && pwd)/scripts/wine.sh"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
failed=0

LC_ALL=C.UTF-8 script -qec "'$wine' '$1' --separator=, 1 100000 1 1" /dev/null >"$out"
status=$?
if [ "$status" -ne 0 ] || ! grep -q "погрешность = -1,05392710617741E-11" "$out" ||
   ! grep -q "относительная погрешность = 3,75964730984347E-11" "$out"; then
  echo "on a console: exit status $status, and:"
  cat -v "$out"
  failed=1
else
  echo "on a console: the texts in UTF-8, exit status 0"
fi

"$wine" "$1" --separator=. --sweep=x:0:1:200000 -- 1 10 - 1 2>"$out" | head -1 >/dev/null
status=${PIPESTATUS[0]}
if [ "$status" -ne 3 ] || [ -s "$out" ]; then
  echo "into a pipe closed early: exit status $status (not 3), and:"
  cat -v "$out"
  failed=1
else
  echo "into a pipe closed early: exit status 3 (the output is incomplete), no message"
fi
exit "$failed"
