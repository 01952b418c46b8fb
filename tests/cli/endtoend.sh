#!/usr/bin/env bash
# Runs rdcalc-cli as a script would and compares its output byte for byte.
set -u
cli="$1"
fail=0
expect() {  # expect NAME STATUS STDOUT STDERR -- ARGS...
    local name="$1" status="$2" out="$3" err="$4"
    shift 5
    local tmp got_status
    tmp=$(mktemp -d)
    "$cli" "$@" >"$tmp/out" 2>"$tmp/err"
    got_status=$?
    # Byte for byte: every line ends in a newline, the empty ones too.
    if [ -n "$out" ]; then printf '%s\n' "$out" >"$tmp/want"; else : >"$tmp/want"; fi
    if [ "$got_status" != "$status" ] || ! cmp -s "$tmp/want" "$tmp/out" || [ "$(cat "$tmp/err")" != "$err" ]; then
        echo "FAIL: $name (status $got_status)"
        echo "--- stdout"; cat "$tmp/out"; echo "--- stderr"; cat "$tmp/err"
        fail=1
    fi
    rm -rf "$tmp"
}

expect "default example" 0 "0,0846006615073976
-0,280326057026155
0,326948268298833
1,47037452660431
-0,280326057036694
погрешность = -1,05392710617741E-11
относительная погрешность = 3,75964730984347E-11" "" -- --separator=, 1 100000 1 1

expect "no terms" 1 "1
0
1
0
-2,66609992213361
погрешность = -2,66609992213361
" "Floating point division by zero." -- --separator=, 1 0 1 1

expect "usage" 2 "" "rdcalc-cli: four texts D TERMS X T are needed, 3 given
Try 'rdcalc-cli --help' for more information." -- 1 2 3

expect "separator that is a digit" 2 "" "rdcalc-cli: --separator: '1' is not one character that can separate the digits of a number
Try 'rdcalc-cli --help' for more information." -- --separator=1 1 2 3 4

# A full disk is a failure with a message, not a silent success.
err=$("$cli" 1 100 1 1 2>&1 >/dev/full)
status=$?
if [ "$status" != 1 ] || [ "$err" != "rdcalc-cli: cannot write to standard output: No space left on device" ]; then
    echo "FAIL: write to /dev/full (status $status): $err"
    fail=1
fi

# A reader that quits early ends the run as any pipeline's writer ends,
# by the broken pipe's signal, without a message.
errfile=$(mktemp)
"$cli" --separator=. --sweep=x:0:1.5:20000 -- 1 1000 - 1 2>"$errfile" | head -n 1 >/dev/null
if [ -s "$errfile" ]; then
    echo "FAIL: closed pipe: $(cat "$errfile")"
    fail=1
fi
rm -f "$errfile"

rows=$("$cli" --separator=. --format=csv --exact --sweep=x:0:1.5:33 -- 1 100000 - 1 | wc -l)
if [ "$rows" != 34 ]; then
    echo "FAIL: the sweep of 33 points gave $rows lines"
    fail=1
fi

version=$("$cli" --version)
case "$version" in
    "rdcalc-cli "[0-9]*) ;;
    *) echo "FAIL: --version: $version"; fail=1 ;;
esac

[ $fail -eq 0 ] && echo "all passed"
exit $fail
