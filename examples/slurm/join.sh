#!/bin/sh
# Joins the rows of the parts of submit.sh in order after the header of an
# empty batch, into rows.csv, once every task of the array has ended. A
# task that failed, was cancelled or ran out of time leaves its part
# without rows, or with fewer, or with its last row cut: every line from 1
# to TOTAL must have its row, in order, and each part must end with a
# whole row. Otherwise join.sh names the first line without its row and
# fails, and writes no rows.csv.
#SBATCH --job-name=rdcalc-join
#   join.sh TOTAL     (the number of lines of the batch)
set -eu
total=$1
joined=rows.csv.joining
trap 'rm -f "$joined"' EXIT

for part in part.??????; do
    rows="$part.csv"
    # A row is written whole with its line feed; a part cut short ends
    # without one (or holds nothing where its task never ran).
    if [ ! -s "$rows" ] || [ -n "$(tail -c 1 "$rows")" ]; then
        echo "join.sh: $rows is missing or cut short: its task did not end normally" >&2
        exit 1
    fi
done
{
    rdcalc-cli --separator=. --batch --line-numbers </dev/null
    cat part.??????.csv
} >"$joined"
# The line's number is the first cell of each row: no text comes before it.
awk -F , -v total="$total" '
    NR > 1 && $1 != NR - 1 { missing = NR - 1; exit }
    END {
        if (!missing && NR - 1 < total)
            missing = NR
        if (missing) {
            printf "join.sh: line %d of %d has no row\n", missing, total > "/dev/stderr"
            exit 1
        }
        if (NR - 1 > total) {
            printf "join.sh: %d rows for %d lines\n", NR - 1, total > "/dev/stderr"
            exit 1
        }
    }' "$joined"
mv "$joined" rows.csv
echo "join.sh: rows.csv holds the rows of all $total lines"
