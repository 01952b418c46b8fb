#!/usr/bin/env python3
"""Reference values of the exact layer's tests, computed independently with
mpmath at 50 digits: the exact N-term sums straight from the series' closed
form (every term's sine, cosine and exponential evaluated afresh, no
recurrence), the residual of those sums from its definition, and the true
solution. Its steady state is checked against a numerical solution of
D n'' - n + sin 4x - sin 2x = 0, n(0) = 0, n'(pi/2) = 1 (mpmath's Taylor
integrator, by shooting) before it is used.

The hard places (t tiny and huge, D tiny and huge, x tiny, at pi/2 and
huge) get a table of their own, reference_hard.inc, computed at 1000
digits and written with 660, as many as survive the 300 that a difference
such as 1 - e^(-1e-300) cancels: there the values are tiny corrections of
large ones (n = x + 2.7e-300 at t = 1e-300), decays far below every double
(e^-2e11) or sines of huge arguments, and only many digits hold what the
figures written from them say. A true solution whose series would need
more terms than a computer can sum (D t = 1e-300) is left out (None).

Writes the C++ tables reference_values.inc and reference_hard.inc beside
this script:
    python3 tests/exact/reference.py
"""

import os
from mpmath import mp, mpf, sin, cos, exp, sqrt, sinh, cosh, pi, odefun

mp.dps = 50

# (D, N, x, t) as the exact doubles the tests use (Python floats).
POINTS = [
    (1.0, 10, 1.0, 1.0),
    (1.0, 100000, 1.0, 1.0),
    (1.0, 20000, 1.0, 1.0),
    (1.0, 1000, 1.0, 50.0),
    (1.0, 1000, 0.5, 0.0),
    (0.0, 1000, 1.0, 1.0),
    (0.01, 2000, 1.5, 0.1),
    (100.0, 500, 0.3, 2.0),
    (1.0, 1000, 1.5707963267948966, 1.0),
    (1.0, 1000, 1e-5, 1.0),
    (0.25, 3000, 0.75, 1e-3),
    (-0.001, 50, 1.0, 1.0),
    (1.0, 12, 1.0, -0.5),
    (1.0, 300, 2.0, 1.0),
]


# The hard places: (D, N, x, t), and whether the true solution's series
# can be summed here.
HARD_POINTS = [
    (1.0, 100, 1.0, 1e-300, False),
    (0.0, 100, 1.0, 1e-300, True),
    (1.0, 100, 1.0, 1e11, True),
    (1.0, 100, 1.5707963267948966, 1e11, True),
    (1e300, 100, 1.0, 1.0, True),
    (1e300, 100, 1e-300, 1e-300, True),
    (5e-324, 100, 1.0, 1.0, False),
    (1e-300, 100, 1.0, 1e300, True),
    (1.0, 100, 1e-300, 1.0, True),
    (1.0, 100, 1.5707963267948966, 1e-300, False),
    (-1e-3, 3, 1.0, 1e300, False),
    (1.0, 3, 1e19, 1.0, False),
]
HARD_DPS, HARD_DIGITS = 1000, 660


def coefficient(i):
    h = 2 * i - 1
    return (2 * cos(i * pi) / pi) * (mpf(2) / h**2 + mpf(1) / (h + 4) - mpf(1) / (h - 4)
                                     + mpf(1) / (h + 2) - mpf(1) / (h - 2))


def exact_sums(D, N, x, t):
    D, x, t = mpf(D), mpf(x), mpf(t)
    n, nt, nx, nxx = x, mpf(0), mpf(1), mpf(0)
    for i in range(1, N + 1):
        h = 2 * i - 1
        c, w = coefficient(i), D * h * h + 1
        e = exp(-w * t)
        s, k = sin(h * x), cos(h * x)
        n += (c / w) * (1 - e) * s
        nt += c * e * s
        nx += (c / w) * (1 - e) * h * k
        nxx -= (c / w) * (1 - e) * h * h * s
    residual = D * nxx - n + 2 * sin(x) * cos(3 * x) - nt
    return [n, nt, nx, nxx, residual]


def steady(D, x):
    kappa = 1 - 4 / (16 * D + 1) - 2 / (4 * D + 1)
    ratio_sinh = sinh(x / sqrt(D)) / cosh(pi / (2 * sqrt(D)))
    ratio_cosh = cosh(x / sqrt(D)) / cosh(pi / (2 * sqrt(D)))
    return (sin(4 * x) / (16 * D + 1) - sin(2 * x) / (4 * D + 1) + kappa * sqrt(D) * ratio_sinh,
            4 * cos(4 * x) / (16 * D + 1) - 2 * cos(2 * x) / (4 * D + 1) + kappa * ratio_cosh,
            -16 * sin(4 * x) / (16 * D + 1) + 4 * sin(2 * x) / (4 * D + 1) + kappa / sqrt(D) * ratio_sinh)


def check_steady(D):
    """The closed form against the boundary value problem solved numerically."""
    D = mpf(D)

    def shoot(slope):
        f = odefun(lambda s, y: [y[1], (y[0] - sin(4 * s) + sin(2 * s)) / D], 0, [mpf(0), slope])
        return f
    a, b = shoot(mpf(0)), shoot(mpf(1))
    # n'(pi/2) is affine in the starting slope.
    slope = (1 - a(pi / 2)[1]) / (b(pi / 2)[1] - a(pi / 2)[1])
    solved = shoot(slope)
    for x in (mpf('0.3'), mpf(1), mpf('1.5')):
        n, n1, n2 = steady(D, x)
        y = solved(x)
        assert abs(y[0] - n) < mpf(10)**-30 and abs(y[1] - n1) < mpf(10)**-30, (D, x)
        assert abs(D * n2 - n + sin(4 * x) - sin(2 * x)) < mpf(10)**-40


def true_solution(D, x, t):
    if D < 0 or t < 0 or not 0 <= x <= pi / 2:
        return None
    D, x, t = mpf(D), mpf(x), mpf(t)
    f = sin(4 * x) - sin(2 * x)
    if t == 0:
        return [x, f - x, mpf(1), mpf(0)]
    if D == 0:
        e = exp(-t)
        return [e * x + (1 - e) * f, e * (f - x), e + (1 - e) * (4 * cos(4 * x) - 2 * cos(2 * x)),
                (1 - e) * (4 * sin(2 * x) - 16 * sin(4 * x))]
    n, n1, n2 = steady(D, x)
    nt = mpf(0)
    i = 1
    while True:
        h = 2 * i - 1
        c, w = coefficient(i), D * h * h + 1
        e = exp(-w * t)
        term = (c / w) * e
        n -= term * sin(h * x)
        nt += c * e * sin(h * x)
        n1 -= term * h * cos(h * x)
        n2 += term * h * h * sin(h * x)
        if i > 3 and 16 * e < mpf(10)**-60:
            return [n, nt, n1, n2]
        i += 1


def text(v, digits=40):
    return '"%s"' % mp.nstr(v, digits, min_fixed=1, max_fixed=0) if v is not None else "nullptr"


def row(D, N, x, t, sums, truth, digits=40):
    return "    {%r, %d, %r, %r, {%s}, {%s}}," % (D, N, x, t, ", ".join(text(v, digits) for v in sums),
                                                ", ".join(text(v, digits) for v in truth))


def write(name, head, rows):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    with open(path, "w") as out:
        out.write(head)
        out.write("\n".join(rows) + "\n")


def main():
    for D in (1, mpf('0.01'), 100):
        check_steady(D)
    rows = []
    for D, N, x, t in POINTS:
        # Growing terms (D < 0 or t < 0) cancel in the residual: more digits.
        with mp.workdps(50 if D >= 0 and t >= 0 else 300):
            sums = exact_sums(D, N, x, t)
        truth = true_solution(D, x, t) or [None] * 4
        rows.append(row(D, N, x, t, sums, truth))
    write("reference_values.inc",
          "// Written by reference.py (mpmath, 50 digits): D, N, x, t; the exact\n"
          "// N-term sums n, dn/dt, dn/dx, d2n/dx2 and their residual; the true\n"
          "// n, dn/dt, dn/dx, d2n/dx2 (nullptr: none).\n", rows)
    hard = []
    for D, N, x, t, summable in HARD_POINTS:
        with mp.workdps(HARD_DPS):
            sums = exact_sums(D, N, x, t)
            truth = (true_solution(D, x, t) if summable else None) or [None] * 4
            hard.append(row(D, N, x, t, sums, truth, HARD_DIGITS))
    write("reference_hard.inc",
          "// Written by reference.py (mpmath, %d digits, written with %d): the\n"
          "// hard places, as reference_values.inc (nullptr: no true solution, or\n"
          "// none that a series of few enough terms gives).\n" % (HARD_DPS, HARD_DIGITS), hard)


if __name__ == "__main__":
    main()
