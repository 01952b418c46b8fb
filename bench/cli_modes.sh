#!/usr/bin/env bash
# Whole rdcalc-cli commands against each other, in pairs run one right after
# the other (A B A B ...), so that the ratio of each pair holds while the
# machine's speed drifts; prints every pair and the median ratio.
#   1. --accuracy at 10^7 terms against the same run without it;
#   2. a 65 x 65 --grid at 10^4 terms against 65 --sweep=x runs over the same
#      points, one a t (their rows are checked to be the grid's, bit for bit).
#   bench/cli_modes.sh [build directory, default "build"] [PAIRS, default 5]
set -euo pipefail
build="${1:-build}"
pairs="${2:-5}"
cli="$build/bin/rdcalc-cli"
halfpi=1.5707963267948966

seconds() {  # seconds COMMAND...: the wall time of the command, its output dropped
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

# The 65 t of the grid's axis 0:2.5:65, each an exact binary fraction
# (j * 2.5/64), written so that it reads back exactly.
ts=$(awk 'BEGIN { for (j = 0; j < 65; ++j) printf "%.17g\n", j * (2.5 / 64) }')

sweeps() {
    local t
    for t in $ts; do
        "$cli" --separator=. --exact --no-header --sweep=x:0:$halfpi:65 -- 1 10000 - "$t"
    done
}
grid() {
    "$cli" --separator=. --exact --no-header --grid=x:0:$halfpi:65,t:0:2.5:65 -- 1 10000 - -
}

pair() {  # pair NAME "A" "B": PAIRS pairs of the commands A and B
    local name="$1" a="$2" b="$3" k ta tb ratios=()
    echo "$name"
    for ((k = 0; k < pairs; ++k)); do
        ta=$(seconds bash -c "$a")
        tb=$(seconds bash -c "$b")
        ratios+=("$(echo "$ta / $tb" | bc -l)")
        printf '  %8.3f s  %8.3f s  ratio %.3f\n' "$ta" "$tb" "${ratios[-1]}"
    done
    printf '  median ratio %.3f\n' "$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{ r[NR] = $1 } END { print (NR % 2) ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2 }')"
}

if ! cmp -s <(grid) <(sweeps); then
    echo "the grid's rows are not those of the 65 sweeps" >&2
    exit 1
fi

export cli halfpi ts
export -f sweeps grid
pair "--accuracy at 10^7 terms / without it" \
    "$cli --separator=. --format=csv --accuracy -- 1 10000000 1 1" \
    "$cli --separator=. --format=csv -- 1 10000000 1 1"
pair "65 x 65 --grid at 10^4 terms / 65 --sweep=x runs" grid sweeps
