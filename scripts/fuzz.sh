#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS
# (default 60). New crash inputs are left in fuzz/crashes/; keep each as a
# test case once it is fixed.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     targets: readreal readinteger numbertext batchline accuracy
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(readreal readinteger numbertext batchline accuracy)

source scripts/packages.sh
install_packages "${fuzz_packages[@]}"
cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/%/_fuzz}"

mkdir -p fuzz/crashes
for t in "${targets[@]}"; do
  echo "== $t: ${seconds}s"
  work="build-fuzz/corpus/$t"
  mkdir -p "$work"
  build-fuzz/bin/${t}_fuzz "$work" "fuzz/corpus/$t" -max_total_time="$seconds" -timeout=5 \
    -max_len=4096 -artifact_prefix="fuzz/crashes/$t-" -print_final_stats=1 2>&1 | tail -n 12
done
