#pragma once
// One term of the series, in the order of its operations. The term's four
// products depend only on i and the inputs; adding them to the partial
// sums (partialsums.h) is what must run in order.
//
// The steps are grouped by what they depend on, so that evaluations that
// share inputs can share them: the coefficient, the rate and their
// quotients depend on i and D, the decay on the rate and t, the factors on
// all of those, the sine and cosine on i and x alone.
//
// The inputs D, x and t, the coefficient c and the odd number h are
// doubles (h exactly so): the steps read them from memory as operands
// (x87::MulDouble and the like), which is the operation on the extended
// value, so that the loops of many terms keep only extended values on the
// register stack and never spill one.

#include <cstdint>

#include "firstfactor.h"
#include "foundation/x87.h"
#include "steps.h"
#include "transcendental.h"

namespace rdcalc {

// The constants the steps read from memory.
inline constexpr double kOneAsDouble = 1.0;
inline constexpr double kTwoAsDouble = 2.0;

// 1 / the odd integer, rounded to extended.
inline long double Reciprocal(std::int64_t odd)
{
    return x87::DivideDouble(kOneAsDouble, static_cast<long double>(odd));
}

// The reciprocals of 2i+3, 2i-5, 2i+1 and 2i-3 that term i's second factor adds.
struct TTermReciprocals {
    long double R2iPlus3, R2iMinus5, R2iPlus1, R2iMinus3;
};

inline TTermReciprocals ReciprocalsOf(std::int64_t i)
{
    return {Reciprocal(2 * i + 3), Reciprocal(2 * i - 5), Reciprocal(2 * i + 1), Reciprocal(2 * i - 3)};
}

// The odd number h = 2i - 1, exact as a double for every term.
inline double OddNumberOf(std::int64_t i)
{
    return static_cast<double>(2 * i - 1);
}

// The second factor, 2/h^2 + 1/(2i+3) - 1/(2i-5) + 1/(2i+1) - 1/(2i-3),
// added in this order.
inline long double CoefficientSecondFactor(const double& h, const TTermReciprocals& r)
{
    long double b = x87::DivideDouble(kTwoAsDouble, h);
    b = x87::DivideByDouble(b, h);
    b = b + r.R2iPlus3;
    b = b - r.R2iMinus5;
    b = b + r.R2iPlus1;
    return b - r.R2iMinus3;
}

// The odd number h, the coefficient c, rounded to double once and used as
// that double, and the rate w = h*D*h + 1.
struct TTermCoefficient {
    double h, c;
    long double w;
};

// The coefficient c = a*b, rounded to double.
template <TSteps S>
inline double Coefficient(std::int64_t i, const TTermReciprocals& r)
{
    const long double a = CoefficientFirstFactor<S>(i);
    const double h = OddNumberOf(i);
    const long double b = CoefficientSecondFactor(h, r);
    double c;
    x87::StoreRounded(a * b, c);
    return c;
}

// The rate w = h*D*h + 1.
inline long double Rate(const double& h, const double& D)
{
    long double w = x87::MulDouble(static_cast<long double>(h), D);
    w = x87::MulDouble(w, h);
    return x87::AddDouble(w, kOneAsDouble);
}

template <TSteps S>
inline TTermCoefficient CoefficientAndRate(std::int64_t i, const double& D, const TTermReciprocals& r)
{
    const double h = OddNumberOf(i);
    return {h, Coefficient<S>(i, r), Rate(h, D)};
}

// The decay e = exp((-w) * t).
template <TSteps S>
inline long double Decay(long double w, const double& T)
{
    return Exponential<S.ZeroDecay>(x87::MulDouble(-w, T));
}

// The quotients of the coefficient by the rate: c/w, (h*c)/w and
// ((h*c)*h)/w, which depend on the term and D alone.
struct TTermQuotients {
    long double CByW, HCByW, HCHByW;
};

inline TTermQuotients QuotientsOf(const TTermCoefficient& t)
{
    const long double hc = x87::MulDouble(static_cast<long double>(t.h), t.c);
    return {x87::DivideDouble(t.c, t.w), hc / t.w, x87::MulDouble(hc, t.h) / t.w};
}

// The same where the rate is exactly 1 (D = +-0): each quotient is its
// dividend, exactly and without a flag.
inline TTermQuotients QuotientsOfRateOne(const TTermCoefficient& t)
{
    const long double hc = x87::MulDouble(static_cast<long double>(t.h), t.c);
    return {static_cast<long double>(t.c), hc, x87::MulDouble(hc, t.h)};
}

// The factors p of one term, each multiplied by the sine or the cosine of
// h*x to give the term's products. In 1 - e, 1 is the minuend.
struct TTermFactors {
    long double N, Nt, Nx, Nxx;
};

inline TTermFactors FactorsOf(const TTermCoefficient& t, const TTermQuotients& q, long double e)
{
    const long double growth = x87::SubtractFromDouble(kOneAsDouble, e);
    return {growth * q.CByW, x87::MulDouble(e, t.c), growth * q.HCByW, growth * q.HCHByW};
}

// The same where the decay is +0: the growth 1 - e is then exactly 1, and
// each product by it is its other factor, exactly and without a flag.
inline TTermFactors FactorsOfNoDecay(const TTermCoefficient& t, const TTermQuotients& q)
{
    return {q.CByW, x87::MulDouble(0.0L, t.c), q.HCByW, q.HCHByW};
}

// The decay of each term's rate at t, by the step above, and the factors
// that follow from it.
template <TSteps S>
struct TDecayAtT {
    static constexpr bool kChangesNt = true;
    double T;
    TTermFactors Factors(const TTermCoefficient& t) const { return FactorsOf(t, QuotientsOf(t), Decay<S>(t.w, T)); }
};

// Where D is +-0, h*D*h is +-0 and every rate exactly 1: every term's
// decay is then that of rate 1, Decay(1, t), formed once for a run of
// terms, and the quotients by the rate are their dividends.
struct TDecayOfRateOne {
    static constexpr bool kChangesNt = true;
    long double e;
    TTermFactors Factors(const TTermCoefficient& t) const { return FactorsOf(t, QuotientsOfRateOne(t), e); }
};

// Where every term's decay is known to be +0 (NtUnchangedFrom): each Nt
// factor, e*c, is then +-0, and so is each Nt product.
struct TNoDecay {
    static constexpr bool kChangesNt = false;
    TTermFactors Factors(const TTermCoefficient& t) const { return FactorsOfNoDecay(t, QuotientsOf(t)); }
};

// The sine s and cosine k of h*x.
struct TTermSinCos {
    long double s, k;
};

template <TSteps S>
inline TTermSinCos SinCosOf(const double& h, const double& X)
{
    TTermSinCos v;
    SineAndCosine<S.CombinedSinCos, S.SinCosInRange>(x87::MulDouble(static_cast<long double>(h), X), v.s, v.k);
    return v;
}

// The products q of one term, in extended; added to N, Nt and Nx, taken
// from Nxx.
struct TTermProducts {
    long double N, Nt, Nx, Nxx;
};

inline TTermProducts ProductsOf(const TTermFactors& p, const TTermSinCos& v)
{
    return {p.N * v.s, p.Nt * v.s, p.Nx * v.k, p.Nxx * v.s};
}

// What points that differ only in x share of term i: h and the factors.
struct TTermAcrossX {
    double h;
    TTermFactors p;
};

// ... with each rate's decay by decayOf (TDecayAtT, TDecayOfRateOne or TNoDecay).
template <TSteps S, class TDecayOf>
inline TTermAcrossX TermAcrossXBy(std::int64_t i, const double& D, const TTermReciprocals& r, TDecayOf decayOf)
{
    const TTermCoefficient t = CoefficientAndRate<S>(i, D, r);
    return {t.h, decayOf.Factors(t)};
}

template <TSteps S>
inline TTermAcrossX TermAcrossX(std::int64_t i, const double& D, const double& T, const TTermReciprocals& r)
{
    return TermAcrossXBy<S>(i, D, r, TDecayAtT<S>{T});
}

template <TSteps S>
inline TTermProducts ProductsAtX(const TTermAcrossX& term, const double& X)
{
    return ProductsOf(term.p, SinCosOf<S>(term.h, X));
}

// What all points of one D share of term i: the coefficient, the rate and
// their quotients.
struct TTermOfD {
    TTermCoefficient t;
    TTermQuotients q;
};

template <TSteps S>
inline TTermOfD TermOfD(std::int64_t i, const double& D, const TTermReciprocals& r)
{
    const TTermCoefficient t = CoefficientAndRate<S>(i, D, r);
    return {t, QuotientsOf(t)};
}

// The factors at t: those of the decay at t.
template <TSteps S>
inline TTermFactors FactorsAtT(const TTermOfD& term, const double& T)
{
    return FactorsOf(term.t, term.q, Decay<S>(term.t.w, T));
}

// What points that differ only in t share of term i: the coefficient, the
// rate, their quotients, and the sine and cosine.
struct TTermAcrossT {
    TTermOfD d;
    TTermSinCos v;
};

template <TSteps S>
inline TTermAcrossT TermAcrossT(std::int64_t i, const double& D, const double& X, const TTermReciprocals& r)
{
    const TTermOfD d = TermOfD<S>(i, D, r);
    return {d, SinCosOf<S>(d.t.h, X)};
}

template <TSteps S>
inline TTermProducts ProductsAtT(const TTermAcrossT& term, const double& T)
{
    return ProductsOf(FactorsAtT<S>(term.d, T), term.v);
}

// Term i from its reciprocals, by the steps S, each rate's decay by decayOf.
template <TSteps S, class TDecayOf>
inline TTermProducts TermProductsBy(std::int64_t i, const double& D, const double& X, const TTermReciprocals& r,
                                    TDecayOf decayOf)
{
    return ProductsAtX<S>(TermAcrossXBy<S>(i, D, r, decayOf), X);
}

// Term i from its reciprocals, by the steps S.
template <TSteps S = kInstructionSteps>
inline TTermProducts TermProductsFrom(std::int64_t i, const double& D, const double& X, const double& T,
                                      const TTermReciprocals& r)
{
    return TermProductsBy<S>(i, D, X, r, TDecayAtT<S>{T});
}

// Term i, its reciprocals divided out for it alone.
template <TSteps S = kInstructionSteps>
inline TTermProducts TermProducts(std::int64_t i, const double& D, const double& X, const double& T)
{
    return TermProductsFrom<S>(i, D, X, T, ReciprocalsOf(i));
}

}  // namespace rdcalc
