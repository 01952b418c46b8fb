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

expect "sweep whose points overflow" 2 "" "rdcalc-cli: --sweep: the points from '-1e308' to '1e308' would not all be finite: FROM, TO and TO - FROM must lie within the range of doubles.
Try 'rdcalc-cli --help' for more information." -- --format=json --sweep=x:-1e308:1e308:3 -- 1 100 - 1

# Lines of any bytes give a CSV that a strict reader takes: UTF-8, no
# control characters, thirteen cells a row.
if command -v python3 >/dev/null; then
    printf '1\0x\t1\t1\t1\n\377\376\t\001\t\033\t\342\202\n"a,b\r\t1\t1\t1\n1\t10\t1\t1\n' |
        "$cli" --separator=. --batch 2>/dev/null | python3 -c '
import csv, sys
rows = list(csv.reader(open(0, encoding="utf-8", errors="strict", newline="")))
assert len(rows) == 5 and all(len(row) == 13 for row in rows), rows
assert not any(ord(c) < 0x20 or 0x7F <= ord(c) < 0xA0 for row in rows for cell in row for c in cell), rows
assert rows[1][12] == "\x271\ufffdx\x27 is not a valid floating point value.", rows[1]
' || { echo "FAIL: the CSV of lines of any bytes"; fail=1; }
fi

# A failed read of standard input is a failure with a message, not its end.
for input in directory closed; do
    if [ $input = directory ]; then
        out=$("$cli" --batch 2>&1 </)
    else
        out=$("$cli" --batch 2>&1 <&-)
    fi
    status=$?
    case $input in
        directory) reason="Is a directory" ;;
        closed) reason="Bad file descriptor" ;;
    esac
    # 3: the output is incomplete.
    if [ "$status" != 3 ] || [ "$out" != "d,terms,x,t,n,dn_dt,dn_dx,d2n_dx2,rhs,residual,relative_residual,warning,error
rdcalc-cli: cannot read standard input: $reason" ]; then
        echo "FAIL: batch from a $input (status $status): $out"
        fail=1
    fi
done

# A full disk is a failure with a message, not a silent success.
err=$("$cli" 1 100 1 1 2>&1 >/dev/full)
status=$?
if [ "$status" != 3 ] || [ "$err" != "rdcalc-cli: cannot write to standard output: No space left on device" ]; then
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

rows=$("$cli" --separator=. --format=csv --exact --grid=x:0:1.5:9,t:0:2:7 -- 1 3000 - - | wc -l)
if [ "$rows" != 64 ]; then
    echo "FAIL: the grid of 9 x by 7 t gave $rows lines"
    fail=1
fi

columns=$("$cli" --separator=. --format=csv --accuracy -- 1 20000 1 1 | head -n 1 | tr , '\n' | tail -n 14 | paste -sd ' ')
if [ "$columns" != "n_solution dn_dt_solution dn_dx_solution d2n_dx2_solution n_error dn_dt_error dn_dx_error d2n_dx2_error n_rounding dn_dt_rounding dn_dx_rounding d2n_dx2_rounding residual_truncated accuracy_note" ]; then
    echo "FAIL: the accuracy columns: $columns"
    fail=1
fi

# A batch read from a pipe writes each row before it reads the next line:
# a coprocess gets the row of each line it writes. Each read is bounded,
# so that rows held back fail the test instead of hanging it.
coproc batch { "$cli" --separator=. --batch --line-numbers; }
printf '1\t100\t1\t1\n' >&"${batch[1]}"
header= first= second=
read -r -t 20 header <&"${batch[0]}" && read -r -t 20 first <&"${batch[0]}"
printf '1\t10\t0.5\t1\n' >&"${batch[1]}"
read -r -t 20 second <&"${batch[0]}"
exec {batch[1]}>&-
wait "$batch_PID"
case "$header|$first|$second" in
    line,d,*"|1,1,100,1,1,"*"|2,1,10,0.5,1,"*) ;;
    *) echo "FAIL: the rows of a coprocess's lines: '$header' '$first' '$second'"; fail=1 ;;
esac

# Standard error gets no byte of an argument that would drive the terminal.
err=$("$cli" 1 1 1 $'\xff\x1b[2J' 2>&1 >/dev/null)
if [ "$err" != "'"$'\xef\xbf\xbd\xef\xbf\xbd''[2J'"' is not a valid floating point value." ]; then
    echo "FAIL: the message of a text with an escape sequence: $(printf '%s' "$err" | od -c | head -3)"
    fail=1
fi

version=$("$cli" --version)
case "$version" in
    "rdcalc-cli (rdcalc) "[0-9]*) ;;
    *) echo "FAIL: --version: $version"; fail=1 ;;
esac

[ $fail -eq 0 ] && echo "all passed"
exit $fail
