#!/usr/bin/env bash
# What rdcalc-cli adds to a run of one point: the tool against bench/plainpoint,
# a plain one-thread program that reads the same texts, sums the same
# series and prints the same seven lines. Needs hyperfine (Debian package).
#   bench/cli_overhead.sh [build directory, default "build"] [TERMS, default 1]
set -euo pipefail
build="${1:-build}"
terms="${2:-1}"
hyperfine -N --warmup 20 --runs 1000 \
  "$build/bin/rdcalc-cli --separator=, 1 $terms 1 1" \
  "$build/bin/plainpoint , 1 $terms 1 1"
