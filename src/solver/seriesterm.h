#pragma once
// One term of the series, in the order of its operations. The term's four
// products depend only on i and the inputs; adding them to the partial
// sums (partialsums.h) is what must run in order.
//
// The steps are grouped by what they depend on, so that evaluations that
// share inputs can share them: the coefficient, the rate and their
// quotients depend on i and D, the decay on the rate and t, the factors on
// all of those, the sine and cosine on i and x alone.

#include <cstdint>

#include "firstfactor.h"
#include "steps.h"
#include "transcendental.h"

namespace rdcalc {

// 1 / the odd integer, rounded to extended.
inline long double Reciprocal(std::int64_t odd)
{
    return 1.0L / static_cast<long double>(odd);
}

// The reciprocals of 2i+3, 2i-5, 2i+1 and 2i-3 that term i's second factor adds.
struct TTermReciprocals {
    long double R2iPlus3, R2iMinus5, R2iPlus1, R2iMinus3;
};

inline TTermReciprocals ReciprocalsOf(std::int64_t i)
{
    return {Reciprocal(2 * i + 3), Reciprocal(2 * i - 5), Reciprocal(2 * i + 1), Reciprocal(2 * i - 3)};
}

// The second factor, 2/h^2 + 1/(2i+3) - 1/(2i-5) + 1/(2i+1) - 1/(2i-3),
// added in this order.
inline long double CoefficientSecondFactor(long double h, const TTermReciprocals& r)
{
    long double b = 2.0L / h;
    b = b / h;
    b = b + r.R2iPlus3;
    b = b - r.R2iMinus5;
    b = b + r.R2iPlus1;
    return b - r.R2iMinus3;
}

// The odd number h = 2i - 1, the coefficient c, rounded to double once and
// used as that double, and the rate w = h*D*h + 1.
struct TTermCoefficient {
    long double h, c, w;
};

inline long double OddNumberOf(std::int64_t i)
{
    return static_cast<long double>(2 * i - 1);
}

// The coefficient c = a*b, rounded to double.
template <TSteps S>
inline double Coefficient(std::int64_t i, const TTermReciprocals& r)
{
    const long double a = CoefficientFirstFactor<S>(i);
    const long double b = CoefficientSecondFactor(OddNumberOf(i), r);
    return static_cast<double>(a * b);
}

// The rate w = h*D*h + 1.
inline long double Rate(long double h, long double D)
{
    long double w = h * D;
    w = w * h;
    return w + 1.0L;
}

template <TSteps S>
inline TTermCoefficient CoefficientAndRate(std::int64_t i, long double D, const TTermReciprocals& r)
{
    const long double h = OddNumberOf(i);
    return {h, Coefficient<S>(i, r), Rate(h, D)};
}

// The decay e = exp((-w) * t).
template <TSteps S>
inline long double Decay(long double w, long double T)
{
    return Exponential<S.ZeroDecay>((-w) * T);
}

// The decay of each term's rate at t, by the step above.
template <TSteps S>
struct TDecayAtT {
    long double T;
    long double operator()(long double w) const { return Decay<S>(w, T); }
};

// Where D is +-0, h*D*h is +-0 and every rate exactly 1: every term's
// decay is then that of rate 1, Decay(1, t), formed once for a run of terms.
struct TDecayOfRateOne {
    long double e;
    long double operator()(long double) const { return e; }
};

// The quotients of the coefficient by the rate: c/w, (h*c)/w and
// ((h*c)*h)/w, which depend on the term and D alone.
struct TTermQuotients {
    long double CByW, HCByW, HCHByW;
};

inline TTermQuotients QuotientsOf(const TTermCoefficient& t)
{
    return {t.c / t.w, (t.h * t.c) / t.w, ((t.h * t.c) * t.h) / t.w};
}

// The factors p of one term, each multiplied by the sine or the cosine of
// h*x to give the term's products. In 1 - e, 1 is the minuend.
struct TTermFactors {
    long double N, Nt, Nx, Nxx;
};

inline TTermFactors FactorsOf(const TTermCoefficient& t, const TTermQuotients& q, long double e)
{
    const long double growth = 1.0L - e;
    return {growth * q.CByW, e * t.c, growth * q.HCByW, growth * q.HCHByW};
}

inline TTermFactors FactorsOf(const TTermCoefficient& t, long double e)
{
    return FactorsOf(t, QuotientsOf(t), e);
}

// The sine s and cosine k of h*x.
struct TTermSinCos {
    long double s, k;
};

template <TSteps S>
inline TTermSinCos SinCosOf(long double h, long double X)
{
    TTermSinCos v;
    SineAndCosine<S.CombinedSinCos, S.SinCosInRange>(h * X, v.s, v.k);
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
struct TTermForX {
    long double h;
    TTermFactors p;
};

// ... with each rate's decay by decayOf (TDecayAtT or TDecayOfRateOne).
template <TSteps S, class TDecayOf>
inline TTermForX TermForXBy(std::int64_t i, long double D, const TTermReciprocals& r, TDecayOf decayOf)
{
    const TTermCoefficient t = CoefficientAndRate<S>(i, D, r);
    return {t.h, FactorsOf(t, decayOf(t.w))};
}

template <TSteps S>
inline TTermForX TermForX(std::int64_t i, long double D, long double T, const TTermReciprocals& r)
{
    return TermForXBy<S>(i, D, r, TDecayAtT<S>{T});
}

template <TSteps S>
inline TTermProducts ProductsAtX(const TTermForX& term, long double X)
{
    return ProductsOf(term.p, SinCosOf<S>(term.h, X));
}

// What all points of one D share of term i: the coefficient, the rate and
// their quotients.
struct TTermForD {
    TTermCoefficient t;
    TTermQuotients q;
};

template <TSteps S>
inline TTermForD TermForD(std::int64_t i, long double D, const TTermReciprocals& r)
{
    const TTermCoefficient t = CoefficientAndRate<S>(i, D, r);
    return {t, QuotientsOf(t)};
}

// The factors at t: those of the decay at t.
template <TSteps S>
inline TTermFactors FactorsAtT(const TTermForD& term, long double T)
{
    return FactorsOf(term.t, term.q, Decay<S>(term.t.w, T));
}

// What points that differ only in t share of term i: the coefficient, the
// rate, their quotients, and the sine and cosine.
struct TTermForT {
    TTermForD d;
    TTermSinCos v;
};

template <TSteps S>
inline TTermForT TermForT(std::int64_t i, long double D, long double X, const TTermReciprocals& r)
{
    const TTermForD d = TermForD<S>(i, D, r);
    return {d, SinCosOf<S>(d.t.h, X)};
}

template <TSteps S>
inline TTermProducts ProductsAtT(const TTermForT& term, long double T)
{
    return ProductsOf(FactorsAtT<S>(term.d, T), term.v);
}

// What term i is at one x before D and t come in: its coefficient and the
// sine and cosine of h*x.
struct TTermAtX {
    double c;
    TTermSinCos v;
};

template <TSteps S>
inline TTermAtX TermAtX(std::int64_t i, long double X, const TTermReciprocals& r)
{
    return {Coefficient<S>(i, r), SinCosOf<S>(OddNumberOf(i), X)};
}

// The products of term i at D and t from what it is at x, each rate's
// decay by decayOf.
template <class TDecayOf>
inline TTermProducts ProductsOfTermAtX(std::int64_t i, const TTermAtX& term, long double D, TDecayOf decayOf)
{
    const long double h = OddNumberOf(i);
    const TTermCoefficient t{h, term.c, Rate(h, D)};
    return ProductsOf(FactorsOf(t, decayOf(t.w)), term.v);
}

// Term i from its reciprocals, by the steps S, each rate's decay by decayOf.
template <TSteps S, class TDecayOf>
inline TTermProducts TermProductsBy(std::int64_t i, long double D, long double X, const TTermReciprocals& r,
                                    TDecayOf decayOf)
{
    return ProductsAtX<S>(TermForXBy<S>(i, D, r, decayOf), X);
}

// Term i from its reciprocals, by the steps S.
template <TSteps S = kInstructionSteps>
inline TTermProducts TermProductsFrom(std::int64_t i, long double D, long double X, long double T,
                                      const TTermReciprocals& r)
{
    return TermProductsBy<S>(i, D, X, r, TDecayAtT<S>{T});
}

// Term i, its reciprocals divided out for it alone.
template <TSteps S = kInstructionSteps>
inline TTermProducts TermProducts(std::int64_t i, long double D, long double X, long double T)
{
    return TermProductsFrom<S>(i, D, X, T, ReciprocalsOf(i));
}

}  // namespace rdcalc
