#!/usr/bin/env bash
# Whole rdcalc-cli runs of one point on 1, 2, 4, 8, 12 and all processors
# against bench/plainpoint, the straightforward one-thread loop (SumSeries),
# at D = 1, x = 1, t = 1. Each rdcalc-cli run, pinned by taskset to the
# last N processors (programs pinned by hand tend to take the first ones),
# is paired with a plainpoint run on the last of them,
# the two in turn and in the other order at the next pair (A B, B A, ...),
# so that a drift of the machine's speed falls on both; prints every pair,
# then for each N the medians and the median of the pairs' ratios. Both
# programs' outputs are checked to be the same texts.
#   bench/cores.sh [build directory, default "build"] [PAIRS, default 3] [TERMS, default 100000000]
set -euo pipefail
build="${1:-build}"
pairs="${2:-3}"
terms="${3:-100000000}"
cli="$build/bin/rdcalc-cli"
plain="$build/bin/plainpoint"
all=$(nproc)
counts=()
for n in 1 2 4 8 12 "$all"; do
    ((n <= all)) && [[ " ${counts[*]} " != *" $n "* ]] && counts+=("$n")
done

seconds() {  # seconds COMMAND...: the wall time of the command, its output dropped
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

median() {  # median of the numbers on standard input
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

if ! cmp -s <("$cli" --separator=. 1 "$terms" 1 1) <("$plain" . 1 "$terms" 1 1); then
    echo "rdcalc-cli and plainpoint print different texts" >&2
    exit 1
fi

echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $all processors; $(uname -sr)"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "terms $terms, D = 1, x = 1, t = 1; $pairs pairs for each count"
summary=()
for n in "${counts[@]}"; do
    a=() b=() r=()
    for ((k = 0; k < pairs; ++k)); do
        if ((k % 2 == 0)); then
            ta=$(seconds taskset -c "$((all - n))-$((all - 1))" "$cli" --separator=. 1 "$terms" 1 1)
            tb=$(seconds taskset -c "$((all - 1))" "$plain" . 1 "$terms" 1 1)
        else
            tb=$(seconds taskset -c "$((all - 1))" "$plain" . 1 "$terms" 1 1)
            ta=$(seconds taskset -c "$((all - n))-$((all - 1))" "$cli" --separator=. 1 "$terms" 1 1)
        fi
        a+=("$ta") b+=("$tb") r+=("$(echo "$ta / $tb" | bc -l)")
        printf '%2d processors: rdcalc-cli %7.3f s  plainpoint %7.3f s  ratio %.4f\n' "$n" "$ta" "$tb" "${r[-1]}"
    done
    summary+=("$(printf '| %d | %.3f s | %.3f s | %.4f (%.4f to %.4f) |' "$n" \
        "$(printf '%s\n' "${a[@]}" | median)" "$(printf '%s\n' "${b[@]}" | median)" \
        "$(printf '%s\n' "${r[@]}" | median)" "$(printf '%s\n' "${r[@]}" | sort -g | head -1)" \
        "$(printf '%s\n' "${r[@]}" | sort -g | tail -1)")")
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| processors | rdcalc-cli (median) | plainpoint (median) | ratio: median (least to greatest) |"
echo "|---|---|---|---|"
printf '%s\n' "${summary[@]}"
