#!/usr/bin/env bash
# rdcalc-cli.exe under Wine against the Linux rdcalc-cli on the same
# processors: a run of 10^7 terms (D = 1, x = 1, t = 1), in pairs run one
# right after the other, for each Windows build; and the start of a
# program alone (--version), which under Wine costs far more, so that the
# series' own time can be told apart. Prints every pair and the median
# ratios. The Windows builds are those of scripts/windowstests.sh.
#   bench/windows_cli.sh [PROCESSORS, default 0,1] [PAIRS, default 5] [LINUX_BUILD, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
cpus="${1:-0,1}"
pairs="${2:-5}"
linux="${3:-build}/bin/rdcalc-cli"
args=(--separator=. -- 1 10000000 1 1)

# One Wine server kept for the whole benchmark, in a prefix of its own.
WINEPREFIX="$(mktemp -d)/prefix"
export WINEPREFIX
trap 'wineserver -k 2>/dev/null || true; rm -rf "$(dirname "$WINEPREFIX")"' EXIT
scripts/wine.sh cmd /c exit 0
wineserver --wait
wineserver -p

seconds() {  # seconds COMMAND...: the wall time of the command, its output dropped
    local start end
    start=$(date +%s.%N)
    taskset -c "$cpus" "$@" >/dev/null
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

median() { sort -g | awk '{ r[NR] = $1 } END { print (NR % 2) ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2 }'; }

if ! cmp -s <("$linux" "${args[@]}") <(scripts/wine.sh build-windows-x86_64/bin/rdcalc-cli.exe "${args[@]}"); then
    echo "the Windows build's texts are not the Linux build's" >&2
    exit 1
fi

for arch in x86_64 i686; do
    exe="build-windows-$arch/bin/rdcalc-cli.exe"
    echo "$arch under Wine / Linux, on processors $cpus: whole run of 10^7 terms; start alone; the run less its start"
    whole=() net=()
    for ((k = 0; k < pairs; ++k)); do
        tw=$(seconds scripts/wine.sh "$exe" "${args[@]}")
        tl=$(seconds "$linux" "${args[@]}")
        sw=$(seconds scripts/wine.sh "$exe" --version)
        sl=$(seconds "$linux" --version)
        whole+=("$(echo "$tw / $tl" | bc -l)")
        net+=("$(echo "($tw - $sw) / ($tl - $sl)" | bc -l)")
        printf '  %7.3f s  %7.3f s  ratio %.3f   start %6.3f s  %6.3f s   less start: ratio %.3f\n' \
            "$tw" "$tl" "${whole[-1]}" "$sw" "$sl" "${net[-1]}"
    done
    printf '  median ratio %.3f whole, %.3f less the start\n' \
        "$(printf '%s\n' "${whole[@]}" | median)" "$(printf '%s\n' "${net[@]}" | median)"
done
