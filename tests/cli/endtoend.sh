#!/usr/bin/env bash
# Runs rdcalc-cli as a script would and compares its output byte for byte.
set -u
cli="$1"
fail=0
expect() {  # expect NAME STATUS STDOUT STDERR -- ARGS...
    local name="$1" status="$2" out="$3" err="$4"
    shift 5
    local got_out got_err got_status
    got_out=$("$cli" "$@" 2>/tmp/rdcalc-e2e-err.$$; echo "status=$?")
    got_err=$(cat /tmp/rdcalc-e2e-err.$$)
    rm -f /tmp/rdcalc-e2e-err.$$
    if [ "$got_out" != "$out"$'\n'"status=$status" ] || [ "$got_err" != "$err" ]; then
        echo "FAIL: $name"
        echo "--- stdout"; echo "$got_out"; echo "--- stderr"; echo "$got_err"
        fail=1
    fi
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
