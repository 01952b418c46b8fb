#!/usr/bin/env bash
# The recipe of the README and the man page that spreads one batch over the
# cores with GNU parallel: its rows must be one process's, byte for byte,
# line numbers included, in csv and in json.
set -u
cli="$1"
command -v parallel >/dev/null || { echo "GNU parallel is not installed"; exit 77; }
PATH="$(dirname "$cli"):$PATH"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

# 2500 lines: points, points beyond pi/2, faults, texts that are no
# numbers, lines that do not hold four texts, empty lines.
awk 'BEGIN {
    for (i = 1; i <= 2500; ++i) {
        if (i % 97 == 0) print "a\tb\tc\td";
        else if (i % 89 == 0) print "1\t100";
        else if (i % 83 == 0) print "";
        else printf "%.4f\t%d\t%.5f\t%.3f\n", (i % 37) / 12 - 0.5, (i * 7919) % 3000, (i % 53) / 26 - 0.1, (i % 29) / 9;
    }
}' >"$tmp/points.tsv"

for format in csv json; do
    rdcalc-cli --separator=. --format=$format --batch --line-numbers <"$tmp/points.tsv" >"$tmp/one.$format" 2>/dev/null
    # The recipe, as written for the readers, with --will-cite for a quiet
    # log and two jobs to make sure that the chunks overlap.
    {
        rdcalc-cli --separator=. --format=$format --batch --line-numbers </dev/null
        parallel --will-cite --jobs 2 --pipe -N 700 --keep-order \
            "rdcalc-cli --separator=. --format=$format --threads=1 --batch --no-header"' --line-numbers=$(( ({#} - 1) * 700 + 1 ))' \
            <"$tmp/points.tsv"
    } >"$tmp/many.$format" 2>/dev/null
    lines=$(wc -l <"$tmp/one.$format")
    if ! cmp -s "$tmp/one.$format" "$tmp/many.$format" || [ "$lines" -lt 2500 ]; then
        echo "FAIL: the $format rows of the recipe differ from one process's ($lines lines)"
        diff "$tmp/one.$format" "$tmp/many.$format" | head -5
        fail=1
    fi
done

[ $fail -eq 0 ] && echo "all passed"
exit $fail
