#!/usr/bin/env bash
# What --accuracy costs a user: whole rdcalc-cli runs with it against the
# same runs without it, in pairs run one right after the other (A B A B
# ...) so that each pair's ratio holds while the machine's speed drifts,
# with the median ratio; then the benchmark of the same record inside one
# process (exact_bench: the record alone against the 80-bit sums alone).
#   bench/accuracy_cost.sh [build directory, default "build"] [PAIRS, default 9]
set -euo pipefail
build="${1:-build}"
pairs="${2:-9}"
cli="$build/bin/rdcalc-cli"

seconds() {  # seconds COMMAND...: the wall time of the command, its output dropped
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

pair() {  # pair TERMS T: PAIRS pairs of runs with and without --accuracy
    local terms="$1" t="$2" k ta tb ratios=() as=() bs=()
    for ((k = 0; k < pairs; ++k)); do
        ta=$(seconds "$cli" --separator=. --format=csv --accuracy -- 1 "$terms" 1 "$t")
        tb=$(seconds "$cli" --separator=. --format=csv -- 1 "$terms" 1 "$t")
        as+=("$ta") bs+=("$tb") ratios+=("$(echo "$ta / $tb" | bc -l)")
    done
    median() { printf '%s\n' "$@" | sort -g | awk '{ r[NR] = $1 } END { print (NR % 2) ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2 }'; }
    printf '1 %-9s 1 %-6s with %8.4f s  without %8.4f s  median ratio %.2f\n' "$terms" "$t" \
        "$(median "${as[@]}")" "$(median "${bs[@]}")" "$(median "${ratios[@]}")"
}

echo "whole runs, D = 1, x = 1 (medians of $pairs pairs):"
pair 1 1
pair 100000 1
pair 10000000 1
pair 100000 1e10
if [ -x "$build/bin/exact_bench" ]; then
    echo "the benchmark (one process, the record alone against the sums alone):"
    "$build/bin/exact_bench" --benchmark_filter='BM_(ProgramSums|Accuracy)/' --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only=true 2>/dev/null | grep median
fi
