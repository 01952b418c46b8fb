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

// FSINCOS where |h*x| < 2^63 is known for every term.
struct TCombinedSinCosInRange {
    static void Of(long double v, long double& s, long double& k) { x87::SinCosInRange(v, s, k); }
};

namespace detail {
// The extended value nearest to pi.
constexpr long double kPi = 3.14159265358979323851281L;
}  // namespace detail

// The steps of one term, shared by the evaluation term by term and the one
// in blocks.

// The first factor of the coefficient, 2 cos(i pi) / pi; cos(i pi) is
// evaluated, not replaced by a sign: from i of about 1.4e9 on it is not
// exactly +-1.
inline long double CoefficientFirstFactor(std::int64_t i)
{
    long double a = static_cast<long double>(i) * detail::kPi;
    a = Cosine(a);
    a = a * 2.0L;
    return a / detail::kPi;
}

// The second factor, 2/h^2 + 1/(2i+3) - 1/(2i-5) + 1/(2i+1) - 1/(2i-3),
// added in this order from the given reciprocals.
inline long double CoefficientSecondFactor(long double h, long double r2iPlus3, long double r2iMinus5,
                                           long double r2iPlus1, long double r2iMinus3)
{
    long double b = 2.0L / h;
    b = b / h;
    b = b + r2iPlus3;
    b = b - r2iMinus5;
    b = b + r2iPlus1;
    return b - r2iMinus3;
}

inline long double Reciprocal(std::int64_t odd)
{
    return 1.0L / static_cast<long double>(odd);
}

// The rate w = h*D*h + 1.
inline long double Rate(long double h, long double D)
{
    long double w = h * D;
    w = w * h;
    return w + 1.0L;
}

// The four products from the term's coefficient c (a double), rate w,
// decay e and the sine s and cosine k of h*x.
inline TTermProducts ProductsOf(long double h, long double c, long double w, long double e, long double s,
                                long double k)
{
    return {
        (1.0L - e) * (c / w) * s,
        e * c * s,
        (1.0L - e) * ((h * c) / w) * k,
        (1.0L - e) * (((h * c) * h) / w) * s,
    };
}

// Term i from the reciprocals of 2i+3, 2i-5, 2i+1 and 2i-3, by FSIN and
// FCOS and the full exponential, or by the stand-ins that give the same
// bits where they are known to.
template <class SinCos = TSeparateSinCos, long double (*Exp)(long double) = Exponential,
          long double (*FirstFactor)(std::int64_t) = CoefficientFirstFactor>
inline TTermProducts TermProductsFrom(std::int64_t i, long double D, long double X, long double T,
                                      long double r2iPlus3, long double r2iMinus5, long double r2iPlus1,
                                      long double r2iMinus3)
{
    const long double h = static_cast<long double>(2 * i - 1);
    const long double a = FirstFactor(i);
    const long double b = CoefficientSecondFactor(h, r2iPlus3, r2iMinus5, r2iPlus1, r2iMinus3);
    // The coefficient is rounded to double once and used as that double.
    const long double c = static_cast<double>(a * b);
    const long double w = Rate(h, D);
    const long double e = Exp((-w) * T);
    long double s, k;
    SinCos::Of(h * X, s, k);
    return ProductsOf(h, c, w, e, s, k);
}

// Term i, its reciprocals divided out for it alone.
template <class SinCos = TSeparateSinCos, long double (*Exp)(long double) = Exponential,
          long double (*FirstFactor)(std::int64_t) = CoefficientFirstFactor>
inline TTermProducts TermProducts(std::int64_t i, long double D, long double X, long double T)
{
    return TermProductsFrom<SinCos, Exp, FirstFactor>(i, D, X, T, Reciprocal(2 * i + 3), Reciprocal(2 * i - 5),
                                                      Reciprocal(2 * i + 1), Reciprocal(2 * i - 3));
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
