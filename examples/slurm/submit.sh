#!/bin/sh
# Computes the points of a batch file as a Slurm job array: splits the
# file into parts of LINES lines (100000 unless given), submits rows.sh as
# one task a part, and join.sh to run once every task has ended, however
# it ended (afterany): join.sh then writes rows.csv or fails, naming the
# lines without rows. Run it in a folder that the compute nodes share.
#   submit.sh POINTS [LINES]
set -eu
points=$1
lines=${2:-100000}
here=$(dirname "$0")

# Lines, the last one counted also without its line feed.
total=$(awk 'END { print NR }' "$points")
[ "$total" -gt 0 ] || { echo "submit.sh: $points holds no line" >&2; exit 1; }
parts=$(( (total + lines - 1) / lines ))
# Slurm takes array indices below MaxArraySize (1001 unless configured):
# more parts would not all run, so say so now rather than lose lines.
most=$(scontrol show config | awk '$1 == "MaxArraySize" { print $3 }')
most=${most:-1001}
if [ "$parts" -gt "$most" ]; then
    echo "submit.sh: $parts parts of $lines lines, but Slurm's MaxArraySize is $most:" \
        "give at least $(( (total + most - 1) / most )) lines a part" >&2
    exit 1
fi

rm -f part.?????? part.??????.csv rows.csv
split --lines="$lines" --numeric-suffixes --suffix-length=6 "$points" part.
array=$(sbatch --parsable --array=0-$(( parts - 1 )) "$here/rows.sh" "$lines")
sbatch --parsable --dependency=afterany:"${array%%;*}" "$here/join.sh" "$total"
