#!/bin/sh
# Thread check: the whole suite, built with ThreadSanitizer, run under
# CTest. Fails on any report (a data race, a lock-order inversion, a thread
# left running, ...) in a test or in any program a test starts, and on any
# failing test.
#
#   scripts/threadcheck.sh [builddir]     (default: build-tsan)
#
# A build directory that is not configured yet is configured by the tsan
# preset (g++, -DRDCALC_SANITIZE_THREAD=ON); every run builds it first. The cases labelled
# "exhaustive" are left out: scans of a whole range of inputs on threads
# that share nothing, minutes long under ThreadSanitizer, with nothing for
# it to find.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-tsan"}

if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$root" && cmake --preset tsan -B "$build" >/dev/null)
fi
if ! grep -q '^RDCALC_SANITIZE_THREAD:BOOL=ON$' "$build/CMakeCache.txt"; then
    echo "threadcheck: $build is not a -DRDCALC_SANITIZE_THREAD=ON build" >&2
    exit 2
fi
cmake --build "$build" -j"$(nproc)" >/dev/null

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# halt_on_error, exitcode: a process ends at its first report, with an exit
#   status of its own that no test and no program of ours uses.
# log_path: reports go to files of their own, one a process, so that a
#   report in a program that a test starts (and whose exit status or
#   standard error that test may not look at) still fails the run.
# die_after_fork=0: the tests fork while other threads run (QtTest's
#   watchdog, the computations'); a child that started a thread before its
#   exec would otherwise be ended. (They start programs by fork and exec,
#   not by QProcess: after its vfork-like clone g++ 12's runtime stops
#   checking the thread that started the program.)
# ignore_noninstrumented_modules=1: Qt, GLib and the other system libraries
#   are not built with ThreadSanitizer; their own memory accesses are not
#   checked (what they synchronise through pthreads is still seen).
# history_size=4: enough history to show both stacks of a race.
# second_deadlock_stack=1: where each lock of an inversion was taken.
TSAN_OPTIONS="halt_on_error=1:exitcode=66:log_path=$logs/tsan"
TSAN_OPTIONS="$TSAN_OPTIONS:die_after_fork=0:ignore_noninstrumented_modules=1"
TSAN_OPTIONS="$TSAN_OPTIONS:history_size=4:second_deadlock_stack=1"
TSAN_OPTIONS="$TSAN_OPTIONS:suppressions=$root/tests/threadsanitizer.supp"
export TSAN_OPTIONS

# ThreadSanitizer makes the tests several times slower, the plot window's
# most (it computes hundreds of separate points): the bounds of CTest
# (1500 s a test) and of QtTest (300 s a test function) are raised so that
# a loaded machine makes the run slower, never red.
QTEST_FUNCTION_TIMEOUT=1800000
export QTEST_FUNCTION_TIMEOUT
status=0
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 3600 \
    --label-exclude "^exhaustive$" || status=$?

for report in "$logs"/*; do
    [ -e "$report" ] || continue
    echo "== ThreadSanitizer: $(basename "$report")"
    cat "$report"
    status=1
done
exit $status
