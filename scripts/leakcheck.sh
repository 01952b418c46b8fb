#!/bin/sh
# Leak check: rdcalc-cli (a normal run, conversion failures, each fault)
# under LeakSanitizer, from a build with -DRDCALC_SANITIZE=ON, each run
# ending with its exit code and its last line of standard error. Fails on
# any leak, any other sanitizer report, and any run that does not end as it
# should. The suite of that build, the toolkit, window and plot window
# tests among it, runs under LeakSanitizer too (scripts/test.sh).
#
#   scripts/leakcheck.sh [builddir]     (default: build-asan)
#
# A build directory that is not configured yet is configured by the asan
# preset; every run builds it first.
#
# LeakSanitizer rather than Valgrind: Valgrind computes x87 arithmetic in
# 64-bit doubles and raises no floating-point faults, so under it the
# fault paths never run (D = -1 gives NAN instead of a division by zero).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-asan"}

if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$root" && cmake --preset asan -B "$build" >/dev/null)
fi
if ! grep -q '^RDCALC_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt"; then
    echo "leakcheck: $build is not a -DRDCALC_SANITIZE=ON build" >&2
    exit 2
fi
cmake --build "$build" -j"$(nproc)" >/dev/null

# Exit codes of their own, so that a report is never taken for a failure
# that the program reports with 1.
ASAN_OPTIONS=detect_leaks=1:exitcode=86
LSAN_OPTIONS=exitcode=87
export ASAN_OPTIONS LSAN_OPTIONS

failed=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# check DESCRIPTION EXIT-CODE LAST-LINE-OF-STDERR ("*": any) COMMAND...
check() {
    description=$1 expected=$2 message=$3
    shift 3
    status=0
    "$@" >"$out" 2>"$err" || status=$?
    if [ "$status" -ne "$expected" ] || grep -q 'Sanitizer' "$err" ||
        { [ "$message" != "*" ] && [ "$(tail -n 1 "$err")" != "$message" ]; }; then
        echo "FAIL $description (exit code $status)"
        head -c 4000 "$err"
        failed=1
    else
        echo "ok   $description"
    fi
}

cli="$build/bin/rdcalc-cli"
check "rdcalc-cli: normal run" 0 "" \
    "$cli" --separator=, -- 1 100000 1 1
check "rdcalc-cli: not a real" 1 "'1,5x' is not a valid floating point value." \
    "$cli" --separator=, -- 1 100000 1,5x 1
check "rdcalc-cli: not an integer" 1 "'1e3' is not a valid integer value." \
    "$cli" --separator=, -- 1 1e3 1 1
long=$(printf '%0100000d' 7)
check "rdcalc-cli: 100 kB not a real, shown whole" 1 "'${long}x' is not a valid floating point value." \
    "$cli" --separator=, -- 1 100000 "${long}x" 1
check "rdcalc-cli: division by zero" 1 "Floating point division by zero." \
    "$cli" --separator=, -- -1 100000 1 1
check "rdcalc-cli: overflow" 1 "Floating point overflow." \
    "$cli" --separator=, -- 1 100000 1 -1
check "rdcalc-cli: invalid operation" 1 "Invalid floating point operation." \
    "$cli" --separator=, -- 1,00161 2 0,67185096069044015 1000000
check "rdcalc-cli: sweep over t with faulting points" 1 "rdcalc-cli: 1 of 12 rows failed" \
    "$cli" --separator=. --sweep=t:-1:10:12 -- 1 20000 1 -
check "rdcalc-cli: convergence past an overflow" 1 "rdcalc-cli: 3 of 8 rows failed" \
    "$cli" --separator=. --format=json --convergence=8 -- 1 40 1 -1
check "rdcalc-cli: batch of every kind of line" 1 "rdcalc-cli: 4 of 6 rows failed" \
    sh -c "printf '1\\t30000\\t1\\t1\\n-1\\t5\\t1\\t1\\nx\\n1\\t0\\t1\\t1\\n1\\t10\\t2\\t1\\n1e400\\t1\\t1\\t1\\n' | '$cli' --separator=. --batch"
check "rdcalc-cli: a batch that cannot be read" 3 "rdcalc-cli: cannot read standard input: Is a directory" \
    sh -c "'$cli' --separator=. --batch --line-numbers --threads=2 </"
check "rdcalc-cli: a full disk" 3 "rdcalc-cli: cannot write to standard output: No space left on device" \
    sh -c "'$cli' --separator=. --sweep=x:0:1:50 -- 1 30000 - 1 >/dev/full"


exit $failed
