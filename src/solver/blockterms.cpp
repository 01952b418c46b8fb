// Built without GCC's tree loop optimisations and its SLP vectoriser: the
// first carry values from one term to the next through the x87 register
// stack, which has no room for them, so they go round through 80-bit
// spills that cost more than forming them again; the second pairs the
// stores of two sums, each rounded to double through memory, in an SSE
// register: more work than storing each.

#include "blockterms.h"

#include <cmath>

namespace rdcalc {

namespace {

// The proven stand-ins, which every block may use.
constexpr TSteps kProven{.ZeroDecay = true, .CosPiInRange = true};

constexpr TSteps WithCosPi(TSteps steps, TCosPi cosPi)
{
    steps.CosPi = cosPi;
    return steps;
}

constexpr TSteps WithSinCos(TSteps steps, bool inRange)
{
    steps.CombinedSinCos = true;
    steps.SinCosInRange = inRange;
    return steps;
}

// Runs block.operator()<S>() with the cheapest steps S known to give the
// bits of the terms up to `last`: the proven stand-ins and those the
// processor allows, FSINCOS without its range read where every h*x of the
// terms is known below 2^63.
template <class Block>
void WithFastSteps(TStandIns standIns, std::int64_t last, bool sinCosInRange, Block&& block)
{
    const auto withSinCos = [&]<TSteps S>() {
        if (!standIns.CombinedSinCos)
            block.template operator()<S>();
        else if (!sinCosInRange)
            block.template operator()<WithSinCos(S, false)>();
        else
            block.template operator()<WithSinCos(S, true)>();
    };
    if (!standIns.SignedFactor)
        withSinCos.template operator()<kProven>();
    else if (last <= kSignedFactorLastTerm)
        withSinCos.template operator()<WithCosPi(kProven, TCosPi::Sign)>();
    else
        withSinCos.template operator()<WithCosPi(kProven, TCosPi::SignNearMultiple)>();
}

// Whether every h*x up to the term of odd number lastH lies below 2^63: h
// grows with i and rounding keeps the order, so the last term's |h*x|
// bounds the others'; NaN fails the comparison.
bool ArgumentsInRange(double lastH, double X)
{
    return std::fabs(x87::MulDouble(lastH, X)) < 0x1p63L;
}

}  // namespace

bool NtUnchangedFrom(std::int64_t first, double D, double T)
{
    return D > 0 && T > 0 && x87::MulDouble(-Rate(OddNumberOf(first), D), T) < kZeroExponentialBelow;
}

TNtForm NtFormFrom(std::int64_t first, double D, double T)
{
    if (D == 0)
        return TNtForm::Split;
    return NtUnchangedFrom(first, D, T) ? TNtForm::None : TNtForm::Wide;
}

namespace {

// Calls block(decayOf) with the decay of each term's rate at t from the
// term `first` on, as NtFormFrom chooses it (so that the adder knows what a
// block handed over): at D = +-0, where every rate is exactly 1, the decay
// of rate 1, formed once; where every decay is +0, and the sum of Nt may be
// left as it is (it is not -0), that.
template <TSteps S, class Block>
void WithDecays(std::int64_t first, double D, double T, bool ntMayStay, Block&& block)
{
    switch (NtFormFrom(first, D, T)) {
    case TNtForm::Split: block(TDecayOfRateOne{Decay<S>(1.0L, T)}); return;
    case TNtForm::None:
        if (ntMayStay) {
            block(TNoDecay{});
            return;
        }
        break;
    case TNtForm::Wide: break;
    }
    block(TDecayAtT<S>{T});
}

// The loops over the terms of one point, each a function of its own that
// takes the inputs as values: nested in the lambdas of the dispatch, the
// compiler reaches them through the closures and keeps copies of the sums
// in other registers, which costs a sixth of a term's time.

// How each decay hands over the Nt products, as NtFormFrom says.
template <class TDecayOf>
constexpr TNtForm kNtFormOf = TDecayOf::kChangesNt ? TNtForm::Wide : TNtForm::None;
template <>
constexpr TNtForm kNtFormOf<TDecayOfRateOne> = TNtForm::Split;

template <TSteps S, class TDecayOf>
void StoreTermProducts(std::int64_t first, std::int64_t last, double D, double X, TDecayOf decayOf, TSplitProducts* out)
{
    for (std::int64_t i = first; i <= last; ++i)
        StoreSplit<kNtFormOf<TDecayOf>>(TermProductsBy<S>(i, D, X, ReciprocalsOf(i), decayOf), out[i - first]);
}

template <TSteps S, bool Store, class TDecayOf>
void StoreTermProductsAhead(std::int64_t first, std::int64_t last, double D, double X, TDecayOf decayOf,
                            TSplitProducts* out, TRunsAhead& runs)
{
    TPartialSums even = runs.even, odd = runs.odd;
    TRunsAhead::TRanges ranges = runs.ranges;
    for (std::int64_t i = first; i <= last; ++i) {
        const TTermProducts q = TermProductsBy<S>(i, D, X, ReciprocalsOf(i), decayOf);
        if constexpr (Store)
            StoreSplit<kNtFormOf<TDecayOf>>(q, out[i - first]);
        AddAhead<TDecayOf::kChangesNt>(even, odd, ranges, q);
    }
    runs.even = even;
    runs.odd = odd;
    runs.ranges = ranges;
}

template <TSteps S, class TDecayOf>
void AddTermProducts(std::int64_t first, std::int64_t last, double D, double X, TDecayOf decayOf, TPartialSums& sums)
{
    // The sums in a local while they grow: through the reference they would
    // be stored and reloaded around every term.
    TPartialSums at = sums;
    for (std::int64_t i = first; i <= last; ++i)
        AddTerm<TDecayOf::kChangesNt>(at, TermProductsBy<S>(i, D, X, ReciprocalsOf(i), decayOf));
    sums = at;
}

// Calls loop.operator()<S>(decayOf) with the cheapest steps and the decay
// of the terms first..last at one point.
template <class Loop>
void WithPointSteps(std::int64_t first, std::int64_t last, double D, double X, double T, TStandIns standIns,
                    bool ntMayStay, Loop&& loop)
{
    WithFastSteps(standIns, last, ArgumentsInRange(OddNumberOf(last), X), [&]<TSteps S>() {
        WithDecays<S>(first, D, T, ntMayStay, [&](auto decayOf) { loop.template operator()<S>(decayOf); });
    });
}

// Calls each(k, products of term k at x) for the shared parts in order.
template <class Each>
void ForProductsAtX(const TTermForX* terms, std::int64_t count, double X, TStandIns standIns, Each&& each)
{
    if (count <= 0)
        return;
    // No first factor is taken here: the term number does not matter.
    WithFastSteps(standIns, 0, ArgumentsInRange(terms[count - 1].h, X), [=, &each]<TSteps S>() {
        for (std::int64_t k = 0; k < count; ++k)
            each(k, ProductsAtX<S>(terms[k], X));
    });
}

template <class Each>
void ForProductsAtT(const TTermForT* terms, std::int64_t count, double T, Each&& each)
{
    for (std::int64_t k = 0; k < count; ++k)
        each(k, ProductsAtT<kProven>(terms[k], T));
}

}  // namespace

void FastBlockTermProducts(std::int64_t first, std::int64_t last, double D, double X, double T, TStandIns standIns,
                           TSplitProducts* out)
{
    WithPointSteps(first, last, D, X, T, standIns, true,
                   [=]<TSteps S>(auto decayOf) { StoreTermProducts<S>(first, last, D, X, decayOf, out); });
}

void FastBlockTermProductsAhead(std::int64_t formFrom, std::int64_t first, std::int64_t last, double D, double X,
                                double T, TStandIns standIns, TSplitProducts* out, TRunsAhead& runs)
{
    WithPointSteps(formFrom, last, D, X, T, standIns, true, [&]<TSteps S>(auto decayOf) {
        if (out)
            StoreTermProductsAhead<S, true>(first, last, D, X, decayOf, out, runs);
        else
            StoreTermProductsAhead<S, false>(first, last, D, X, decayOf, out, runs);
    });
}

void FastBlockAddTerms(std::int64_t first, std::int64_t last, double D, double X, double T, TStandIns standIns,
                       TPartialSums& sums)
{
    WithPointSteps(first, last, D, X, T, standIns, !IsNegativeZero(sums.Nt),
                   [&]<TSteps S>(auto decayOf) { AddTermProducts<S>(first, last, D, X, decayOf, sums); });
}

void FastBlockTermsForX(std::int64_t first, std::int64_t last, double D, double T, TStandIns standIns, TTermForX* out)
{
    WithFastSteps(standIns, last, false, [=]<TSteps S>() {
        for (std::int64_t i = first; i <= last; ++i)
            out[i - first] = TermForX<S>(i, D, T, ReciprocalsOf(i));
    });
}

void FastBlockProductsAtX(const TTermForX* terms, std::int64_t count, double X, TStandIns standIns, TTermProducts* out)
{
    ForProductsAtX(terms, count, X, standIns, [out](std::int64_t k, const TTermProducts& q) { out[k] = q; });
}

void FastBlockAddAtX(const TTermForX* terms, std::int64_t count, double X, TStandIns standIns, TPartialSums& sums)
{
    TPartialSums at = sums;
    ForProductsAtX(terms, count, X, standIns, [&at](std::int64_t, const TTermProducts& q) { AddTerm(at, q); });
    sums = at;
}

void FastBlockTermsForT(std::int64_t first, std::int64_t last, double D, double X, TStandIns standIns, TTermForT* out)
{
    WithFastSteps(standIns, last, ArgumentsInRange(OddNumberOf(last), X), [=]<TSteps S>() {
        for (std::int64_t i = first; i <= last; ++i)
            out[i - first] = TermForT<S>(i, D, X, ReciprocalsOf(i));
    });
}

void FastBlockProductsAtT(const TTermForT* terms, std::int64_t count, double T, TTermProducts* out)
{
    ForProductsAtT(terms, count, T, [out](std::int64_t k, const TTermProducts& q) { out[k] = q; });
}

void FastBlockAddAtT(const TTermForT* terms, std::int64_t count, double T, TPartialSums& sums)
{
    TPartialSums at = sums;
    ForProductsAtT(terms, count, T, [&at](std::int64_t, const TTermProducts& q) { AddTerm(at, q); });
    sums = at;
}

void FastBlockTermsForD(std::int64_t first, std::int64_t last, double D, TStandIns standIns, TTermForD* out)
{
    WithFastSteps(standIns, last, false, [=]<TSteps S>() {
        for (std::int64_t i = first; i <= last; ++i)
            out[i - first] = TermForD<S>(i, D, ReciprocalsOf(i));
    });
}

void FastBlockFactorsAtT(const TTermForD* terms, std::int64_t count, double T, TTermFactors* out)
{
    for (std::int64_t k = 0; k < count; ++k)
        out[k] = FactorsAtT<kProven>(terms[k], T);
}

void FastBlockSinCos(std::int64_t first, std::int64_t last, double X, TStandIns standIns, TTermSinCos* out)
{
    // No first factor is taken here: the term number does not matter.
    WithFastSteps(standIns, 0, ArgumentsInRange(OddNumberOf(last), X), [=]<TSteps S>() {
        for (std::int64_t i = first; i <= last; ++i)
            out[i - first] = SinCosOf<S>(OddNumberOf(i), X);
    });
}

void FastBlockAddProductsOf(const TTermFactors* factors, const TTermSinCos* sinCos, std::int64_t count,
                            TPartialSums& sums)
{
    TPartialSums at = sums;
    for (std::int64_t k = 0; k < count; ++k)
        AddTerm(at, ProductsOf(factors[k], sinCos[k]));
    sums = at;
}

void FastBlockAddProductsOfRow(const TTermFactors* factors, const TTermSinCos* sinCos, std::size_t stride,
                               std::int64_t count, TPartialSums* sums, std::size_t points)
{
    for (std::int64_t k = 0; k < count; ++k) {
        const TTermFactors term = factors[k];
        const TTermSinCos* at = sinCos + k;
        for (std::size_t j = 0; j < points; ++j, at += stride)
            AddTerm(sums[j], ProductsOf(term, *at));
    }
}

void FastBlockAddAtXForTs(std::int64_t first, std::int64_t last, double X, TStandIns standIns,
                          const TTermFactors* factors, std::size_t stride, TPartialSums* sums, std::size_t ts)
{
    // No first factor is taken here: the term number does not matter.
    WithFastSteps(standIns, 0, ArgumentsInRange(OddNumberOf(last), X), [=]<TSteps S>() {
        for (std::int64_t i = first; i <= last; ++i) {
            const TTermSinCos v = SinCosOf<S>(OddNumberOf(i), X);
            const TTermFactors* at = factors + (i - first);
            for (std::size_t r = 0; r < ts; ++r, at += stride)
                AddTerm(sums[r], ProductsOf(*at, v));
        }
    });
}

}  // namespace rdcalc
