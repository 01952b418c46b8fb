#!/usr/bin/env bash
# rdcalc-cli.exe under Wine against the Linux rdcalc-cli on a table of
# inputs (faults, warnings, separators, every mode, usage errors): standard
# output, standard error and the exit status, byte for byte.
#   tests/windows/clicompare.sh LINUX_RDCALC_CLI WINDOWS_RDCALC_CLI_EXE
# Each case is a line: the locale (LC_ALL of both runs: the Windows
# program takes its regional settings from it under Wine), the file of
# standard input (- for none), the arguments.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
linux="$1"
windows="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Standard inputs of the batches.
printf '1\t100000\t1\t1\n-1\t100\t1\t1\n1\t1e5\t1\t1\n1,5\t10\t1\t1\n0\t10\t0\t0\n1\t100\t2\t1\n1\t1000\t1\t-1\n' >"$work/faults.tsv"
printf '1\t100\t1\t1\r\n2\t100\t0.5\t1\r\n' >"$work/crlf.tsv"
printf '1\t10\t\xff\xfe\t1\n\xd0\xbf\t10\t1\t1\n1\t10\t1\n1\t10\t1\t1\t1\n\x1a1\t10\t1\t1\n1\t10\t1\t1\n' >"$work/bytes.tsv"
# Many points of few terms, spread over the inputs' range: every reading
# of a text and every number written once.
awk 'BEGIN { srand(27); for (k = 0; k < 3000; ++k) {
  d = (rand() < 0.1) ? -rand() : rand() * 10 ^ int(rand() * 8 - 4);
  printf "%.*g\t%d\t%.*g\t%.*g\n", 1 + int(rand() * 17), d, 1 + int(rand() * 60),
         1 + int(rand() * 17), rand() * 2, 1 + int(rand() * 17), rand() * 10 ^ int(rand() * 6 - 3) } }' >"$work/many.tsv"

cases=(
  "C - 1 100000 1 1"
  "de_DE.UTF-8 - 1 100000 1 1"
  "ru_RU.UTF-8 - 1 100000 1,5 1"
  "ru_RU.UTF-8 - 1 100000 1.5 1"
  "C.UTF-8 - --separator=, 1 100000 1,5 0,25"
  "C.UTF-8 - --separator=٫ 1 1000 1٫5 1"
  "C.UTF-8 - --separator=. 1 100000 2 1"
  "C.UTF-8 - --separator=. 0 10 0 0"
  "C.UTF-8 - --separator=. 0 100000 1 1"
  "C.UTF-8 - --separator=. -- -1 100 1 1"
  "C.UTF-8 - --separator=. -- 1 100 1 -1000"
  "C.UTF-8 - --separator=. -- -2 100 1 1e10"
  "C.UTF-8 - --separator=. 1x 100 1 1"
  "C.UTF-8 - --separator=. 1 1e5 1 1"
  "C.UTF-8 - --separator=. 1 99999999999 1 1"
  "C.UTF-8 - --separator=. 1 100 1e400 1"
  "C.UTF-8 - --separator=. п 100 1 1"
  "C.UTF-8 - --separator=. 1 100 1e300 1"
  "C.UTF-8 - --separator=. --threads=3 1 1000000 0.7 0.01"
  "C.UTF-8 - --separator=. --threads=1 1 30000 0 1"
  "C.UTF-8 - --separator=. --format=csv 1 100000 1 1"
  "C.UTF-8 - --separator=. --format=json -- -1 100 1 1"
  "C.UTF-8 - --separator=. --exact --format=csv 1 100000 1 1"
  "C.UTF-8 - --separator=. --exact --sweep=x:0:1.5:33 -- 1 100000 - 1"
  "C.UTF-8 - --separator=. --sweep=t:0:2:17 --format=json -- 1 3000 1 -"
  "C.UTF-8 - --separator=. --exact --sweep=x:0:2:9 -- 1 3000 - 1"
  "C.UTF-8 - --separator=. --exact --grid=x:0:1.5:9,t:0:2:5 -- 1 3000 - -"
  "C.UTF-8 - --separator=. --grid=x:0:1.5707963267948966:17,t:-1:2.5:4 -- 0 2000 - -"
  "C.UTF-8 - --separator=. --exact --convergence=64 -- 1 1000000 1 1"
  "C.UTF-8 - --separator=. --convergence=16 --format=json -- 0 10000 1 0.5"
  "C.UTF-8 faults.tsv --separator=. --batch"
  "C.UTF-8 faults.tsv --separator=, --exact --batch --line-numbers=7"
  "C.UTF-8 faults.tsv --separator=. --format=json --batch --no-header"
  "C.UTF-8 crlf.tsv --separator=. --batch"
  "C.UTF-8 bytes.tsv --separator=. --batch --line-numbers"
  "C.UTF-8 many.tsv --separator=. --batch"
  "C.UTF-8 many.tsv --separator=. --exact --format=json --batch"
  "C.UTF-8 - --help"
  "C.UTF-8 - --version"
  "C.UTF-8 - --bogus 1 2 3 4"
  "C.UTF-8 - --s=x:0:1:2 1 2 - 4"
  "C.UTF-8 - --format 1 2 3 4"
  "C.UTF-8 - --format=xml 1 2 3 4"
  "C.UTF-8 - --exact=1 1 2 3 4"
  "C.UTF-8 - -1 2 3 4"
  "C.UTF-8 - --sweep=x:0:1:0 -- 1 2 - 4"
  "C.UTF-8 - --grid=x:0:1:2 -- 1 2 - -"
  "C.UTF-8 - --threads=0x 1 2 3 4"
  "C.UTF-8 - --accuracy 1 2 3 4"
  "C.UTF-8 - 1 2 3"
)

failed=0
for c in "${cases[@]}"; do
  read -r locale input args <<<"$c"
  read -ra argv <<<"$args"
  stdin=/dev/null
  [ "$input" = - ] || stdin="$work/$input"
  LC_ALL="$locale" "$linux" "${argv[@]}" <"$stdin" >"$work/l.out" 2>"$work/l.err"
  lstatus=$?
  start=$SECONDS
  LC_ALL="$locale" "$here/../../scripts/wine.sh" "$windows" "${argv[@]}" <"$stdin" >"$work/w.out" 2>"$work/w.err"
  wstatus=$?
  took=$((SECONDS - start))
  if [ "$lstatus" != "$wstatus" ] || ! cmp -s "$work/l.out" "$work/w.out" || ! cmp -s "$work/l.err" "$work/w.err"; then
    echo "DIFFERS: LC_ALL=$locale ${input/#-/} rdcalc-cli $args (status $lstatus, under Wine $wstatus)"
    diff <(cat "$work/l.out" "$work/l.err") <(cat "$work/w.out" "$work/w.err") | head -6
    failed=$((failed + 1))
  else
    echo "same: LC_ALL=$locale ${input/#-/} rdcalc-cli $args (status $lstatus, $(wc -c <"$work/l.out") + $(wc -c <"$work/l.err") bytes, ${took} s under Wine)"
  fi
done
echo "$(( ${#cases[@]} - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
