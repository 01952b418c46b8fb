#!/usr/bin/env bash
# The Slurm recipe of examples/slurm, run with stand-ins for sbatch and
# scontrol that run each task and then the join in this process's folder:
# the joined rows must be one process's, byte for byte; the join must fail,
# and write no rows.csv, for a set of parts that is cut off (a part
# missing, a part with fewer rows, a last row cut short); and submit.sh
# must refuse more parts than MaxArraySize lets run.
set -u
cli=$(realpath "$1")
recipe=$(realpath "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
mkdir "$tmp/bin" "$tmp/work"
PATH="$tmp/bin:$(dirname "$cli"):$PATH"

# sbatch [--parsable] [--array=FIRST-LAST] [--dependency=...] SCRIPT ARG...:
# runs the script at once, once for each task of an array.
cat >"$tmp/bin/sbatch" <<'STANDIN'
#!/bin/sh
array=
while :; do
    case $1 in
        --array=*) array=${1#--array=} ;;
        --*) ;;
        *) break ;;
    esac
    shift
done
script=$1
shift
if [ -n "$array" ]; then
    i=${array%-*}
    while [ "$i" -le "${array#*-}" ]; do
        SLURM_ARRAY_TASK_ID=$i sh "$script" "$@" || echo "task $i ended with $?" >&2
        i=$((i + 1))
    done
else
    sh "$script" "$@"
fi
echo 7
STANDIN
cat >"$tmp/bin/scontrol" <<'STANDIN'
#!/bin/sh
echo "MaxArraySize            = ${MAX_ARRAY_SIZE:-1001}"
STANDIN
chmod +x "$tmp/bin/sbatch" "$tmp/bin/scontrol"

cd "$tmp/work"
# 2500 lines of points, some failing, some no points at all; the last one
# without its line feed.
awk 'BEGIN {
    for (i = 1; i <= 2500; ++i) {
        if (i % 97 == 0) print "a\tb\tc\td";
        else if (i % 83 == 0) print "";
        else printf "%.4f\t%d\t%.5f\t%.3f\n", (i % 37) / 12 - 0.5, (i * 7919) % 3000, (i % 53) / 26 - 0.1, (i % 29) / 9;
    }
}' | head -c -1 >points.tsv
"$cli" --separator=. --batch --line-numbers <points.tsv >one.csv 2>/dev/null

if ! sh "$recipe/submit.sh" points.tsv 700 >submit.log 2>&1 || ! cmp -s one.csv rows.csv; then
    echo "FAIL: the recipe's rows differ from one process's"
    cat submit.log
    fail=1
fi
[ "$(ls part.??????.csv | wc -l)" = 4 ] || { echo "FAIL: not four parts of 700 lines"; fail=1; }

# Parts cut off as a cancelled, failed or timed-out task leaves them.
cp part.000001.csv whole.csv
for cut in missing fewer half; do
    rm -f rows.csv
    case $cut in
        missing) rm part.000001.csv ;;
        fewer) head -n 650 whole.csv >part.000001.csv ;;
        half) head -c -40 whole.csv >part.000001.csv ;;
    esac
    if err=$(sh "$recipe/join.sh" 2500 2>&1) || [ -e rows.csv ] || [ -z "$err" ]; then
        echo "FAIL: the join of a set of parts with one $cut: '$err'"
        fail=1
    fi
    echo "join of parts with one $cut: $err"
done
cp whole.csv part.000001.csv
sh "$recipe/join.sh" 2500 >/dev/null && cmp -s one.csv rows.csv || { echo "FAIL: the join of the parts mended"; fail=1; }

if MAX_ARRAY_SIZE=3 sh "$recipe/submit.sh" points.tsv 700 >/dev/null 2>submit.err ||
    ! grep -q "MaxArraySize is 3" submit.err; then
    echo "FAIL: submit.sh took four parts where three may run: $(cat submit.err)"
    fail=1
fi

[ $fail -eq 0 ] && echo "all passed"
exit $fail
