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

expect "usage" 2 "" "usage: rdcalc-cli [--separator=C] [--] D TERMS X T
Try 'rdcalc-cli --help' for more information." -- 1 2 3

[ $fail -eq 0 ] && echo "3 passed, 0 failed"
exit $fail
