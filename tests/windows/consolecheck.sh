#!/usr/bin/env bash
# rdcalc-cli.exe on a console (Wine's, on a terminal that `script` makes):
# the Russian texts arrive as UTF-8 whatever the console's code page, and
# the program ends normally once its streams are flushed at exit.
#   tests/windows/consolecheck.sh WINDOWS_RDCALC_CLI_EXE
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
LC_ALL=C.UTF-8 script -qec "'$here/../../scripts/wine.sh' '$1' --separator=, 1 100000 1 1" /dev/null >"$out"
status=$?
if [ "$status" -ne 0 ] || ! grep -q "погрешность = -1,05392710617741E-11" "$out" ||
   ! grep -q "относительная погрешность = 3,75964730984347E-11" "$out"; then
  echo "on a console: exit status $status, and:"
  cat -v "$out"
  exit 1
fi
echo "on a console: the texts in UTF-8, exit status 0"
