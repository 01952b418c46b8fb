#!/usr/bin/python3
"""The series of rdcalc written in NumPy with longdouble, as a user of
NumPy would write it: the terms in vectorised chunks, the sums in
longdouble. Prints the seconds it took and the sums.

usage: numpy_series.py TERMS [D X T]
"""
import sys
import time

import numpy as np

CHUNK = 1 << 16


def sum_series(terms, d, x, t):
    ld = np.longdouble
    d, x, t = ld(d), ld(x), ld(t)
    pi = np.pi * ld(1)  # longdouble pi
    n = nt = nx = nxx = ld(0)
    for first in range(1, terms + 1, CHUNK):
        i = np.arange(first, min(first + CHUNK, terms + 1), dtype=ld)
        h = 2 * i - 1
        a = np.cos(i * pi) * 2 / pi
        b = 2 / h / h + 1 / (2 * i + 3) - 1 / (2 * i - 5) + 1 / (2 * i + 1) - 1 / (2 * i - 3)
        c = (a * b).astype(np.float64).astype(ld)
        w = h * d * h + 1
        e = np.exp(-w * t)
        s = np.sin(h * x)
        k = np.cos(h * x)
        n += np.sum((1 - e) * (c / w) * s)
        nt += np.sum(e * c * s)
        nx += np.sum((1 - e) * ((h * c) / w) * k)
        nxx -= np.sum((1 - e) * (((h * c) * h) / w) * s)
    return float(n + x), float(nt), float(nx + 1), float(nxx)


def main():
    if len(sys.argv) not in (2, 5):
        sys.exit(__doc__)
    terms = int(sys.argv[1])
    d, x, t = (float(v) for v in sys.argv[2:5]) if len(sys.argv) == 5 else (1.0, 1.0, 1.0)
    start = time.perf_counter()
    sums = sum_series(terms, d, x, t)
    seconds = time.perf_counter() - start
    print(f"{seconds:.6f}", *(repr(v) for v in sums))


if __name__ == "__main__":
    main()
