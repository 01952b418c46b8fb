#!/usr/bin/python3
"""Times the benchmarks of two builds side by side: each benchmark of
solver_bench and exact_bench that FILTER names, run by one build and then by
the other, ROUNDS times in turn, so that both meet the same load; prints the
median of each and their ratio. The default builds are build/ (the Release
build, -O2) and the packages' build (Debian's build flags: -O2 with every
hardening feature), as scripts/package.sh --check leaves it.

usage: bench/twobuilds.py [BUILD_A [BUILD_B [ROUNDS [FILTER]]]]
  ROUNDS  default 5
  FILTER  a --benchmark_filter pattern (default: the single point, the
          sweeps, the grid and the accuracy record)
"""
import glob
import json
import statistics
import subprocess
import sys

a = sys.argv[1] if len(sys.argv) > 1 else "build"
b = sys.argv[2] if len(sys.argv) > 2 else (glob.glob("build-package/rdcalc-*/build") or ["build-package"])[0]
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
pattern = sys.argv[4] if len(sys.argv) > 4 else \
    "BM_SumSeries/100000/|BM_SumSeriesParallel/10000000/|BM_ProfileSweep|BM_EvolutionSweep|BM_Grid/|BM_Accuracy/"


def run(build, program):
    done = subprocess.run([f"{build}/bin/{program}", f"--benchmark_filter={pattern}", "--benchmark_format=json"],
                          capture_output=True, text=True)
    # A program none of whose benchmarks the filter names says so and
    # writes no table.
    if "Failed to match any benchmarks" in done.stderr:
        return {}
    done.check_returncode()
    return {x["name"]: x["real_time"] for x in json.loads(done.stdout)["benchmarks"]}


times = {a: {}, b: {}}
for _ in range(rounds):
    for program in ("solver_bench", "exact_bench"):
        for build in (a, b):
            for name, t in run(build, program).items():
                times[build].setdefault(name, []).append(t)

print(f"medians of {rounds} rounds (ms): A = {a}, B = {b}")
print(f"{'benchmark':<44} {'A':>10} {'B':>10} {'B/A':>7}")
for name in times[a]:
    ta, tb = statistics.median(times[a][name]), statistics.median(times[b][name])
    print(f"{name:<44} {ta:>10.2f} {tb:>10.2f} {tb / ta:>7.3f}")
