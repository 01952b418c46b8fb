#pragma once
// One term of the series, split where the evaluation is sequential: the
// term's four products depend only on i and the inputs; adding them to the
// partial sums, each rounded to double after every term, is what must run
// in order.

#include <cstdint>

#include "problem.h"
#include "transcendental.h"

namespace rdcalc {

// The products q of one term, in extended; added to N, Nt and Nx, taken
// from Nxx.
struct TTermProducts {
    long double N, Nt, Nx, Nxx;
};

// Sine and cosine of h*x by FSIN and FCOS.
struct TSeparateSinCos {
    static void Of(long double v, long double& s, long double& k)
    {
        s = Sine(v);
        k = Cosine(v);
    }
};

// The same by one FSINCOS, where it is known to give the same bits.
struct TCombinedSinCos {
    static void Of(long double v, long double& s, long double& k) { x87::SinCos(v, s, k); }
};

namespace detail {
// The extended value nearest to pi.
constexpr long double kPi = 3.14159265358979323851281L;
}  // namespace detail

template <class SinCos = TSeparateSinCos>
inline TTermProducts TermProducts(std::int64_t i, long double D, long double X, long double T)
{
    using detail::kPi;
    const long double h = static_cast<long double>(2 * i - 1);

    // The coefficient c = (2 cos(i pi) / pi) * (2/h^2 + 1/(2i+3) - 1/(2i-5)
    // + 1/(2i+1) - 1/(2i-3)); cos(i pi) is evaluated, not replaced by a sign.
    long double a = static_cast<long double>(i) * kPi;
    a = Cosine(a);
    a = a * 2.0L;
    a = a / kPi;
    long double b = 2.0L / h;
    b = b / h;
    b = b + 1.0L / static_cast<long double>(2 * i + 3);
    b = b - 1.0L / static_cast<long double>(2 * i - 5);
    b = b + 1.0L / static_cast<long double>(2 * i + 1);
    b = b - 1.0L / static_cast<long double>(2 * i - 3);
    // The coefficient is rounded to double once and used as that double.
    const long double c = static_cast<double>(a * b);

    long double w = h * D;
    w = w * h;
    w = w + 1.0L;
    const long double e = Exponential((-w) * T);

    long double s, k;
    SinCos::Of(h * X, s, k);

    return {
        (1.0L - e) * (c / w) * s,
        e * c * s,
        (1.0L - e) * ((h * c) / w) * k,
        (1.0L - e) * (((h * c) * h) / w) * s,
    };
}

// The partial sums as doubles while the terms are added.
struct TPartialSums {
    double N = +0.0, Nt = +0.0, Nx = +0.0, Nxx = +0.0;
};

// Each new partial sum is formed in extended, then rounded to double.
inline void AddTerm(TPartialSums& sums, const TTermProducts& q)
{
    sums.N = static_cast<double>(q.N + sums.N);
    sums.Nt = static_cast<double>(q.Nt + sums.Nt);
    sums.Nx = static_cast<double>(q.Nx + sums.Nx);
    sums.Nxx = static_cast<double>(sums.Nxx - q.Nxx);
}

// Adds the terms first to last (inclusive) to the sums one after another by
// FSIN and FCOS, checking every term: ends with the failure of the first fault.
void SumTerms(const TProblemParams& params, std::int64_t first, std::int64_t last, TPartialSums& sums);

// The finished sums: x is added to N and 1 to Nx after the series part.
TSeriesSums FinishSums(const TProblemParams& params, TPartialSums sums);

}  // namespace rdcalc
