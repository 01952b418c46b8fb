#!/usr/bin/python3
"""Runs the series benchmarks and the NumPy longdouble version on the same
inputs (D = 1, x = 1, t = 1) and prints the times and ratios: the fast path
against the baseline, many points at once against one at a time, NumPy
against the fast path.

usage: bench/compare.py [BUILD_DIR] [NUMPY_TERMS]
  BUILD_DIR     where solver_bench was built (default: build)
  NUMPY_TERMS   terms for the NumPy run (default: 10000000)
"""
import json
import os
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
build = sys.argv[1] if len(sys.argv) > 1 else "build"
numpy_terms = int(sys.argv[2]) if len(sys.argv) > 2 else 10_000_000

run = subprocess.run([os.path.join(build, "bin", "solver_bench"), "--benchmark_format=json"],
                     check=True, capture_output=True, text=True)
times = {}
many = {}
for b in json.loads(run.stdout)["benchmarks"]:
    parts = b["name"].split("/")
    assert b["time_unit"] == "ms"
    if parts[1].isdigit():
        times[(parts[0], int(parts[1]))] = b["real_time"]
    else:
        many[parts[0]] = b["real_time"]

print(f"{'terms':>11} {'baseline ms':>12} {'fast ms':>10} {'fast/baseline':>14} {'fast ns/term':>13}")
for terms in sorted({t for _, t in times}):
    base, fast = times[("BM_SumSeries", terms)], times[("BM_SumSeriesParallel", terms)]
    print(f"{terms:>11} {base:>12.1f} {fast:>10.1f} {fast / base:>14.3f} {fast * 1e6 / terms:>13.1f}")

print()
for shared, separate, what in [("BM_ProfileSweep", "BM_ProfileSeparately", "profile, 256 x at 10^5 terms"),
                                ("BM_EvolutionSweep", "BM_EvolutionSeparately", "evolution, 256 t at 10^5 terms"),
                                ("BM_Convergence", "BM_ConvergenceOneRun", "convergence, 64 counts to 10^7"),
                                ("BM_Grid", "BM_GridBySweeps", "grid, 65 x 65 at 10^4 terms")]:
    if shared in many and separate in many:
        print(f"{what:>32}: {many[shared]:8.1f} ms against {many[separate]:8.1f} ms, "
              f"{many[shared] / many[separate]:.3f}")
print()

numpy = subprocess.run(["/usr/bin/python3", os.path.join(here, "numpy_series.py"), str(numpy_terms)],
                       capture_output=True, text=True)
if numpy.returncode != 0:
    sys.exit("the NumPy run failed (is python3-numpy installed?):\n" + numpy.stderr)
out = numpy.stdout.split()
numpy_ns = float(out[0]) * 1e9 / numpy_terms
fast_ns = times[("BM_SumSeriesParallel", 10_000_000)] * 1e6 / 10_000_000
print(f"NumPy longdouble, {numpy_terms} terms: {numpy_ns:.0f} ns/term; "
      f"the fast path at 10^7 terms is {numpy_ns / fast_ns:.1f} times faster")
