// Built without GCC's tree loop optimisations: they carry the reciprocals
// from one term to the next through the x87 register stack, which has no
// room for them, so they go round through 80-bit spills that cost more than
// loading each again (about a fifth of a term's time). And without its SLP
// vectoriser: it pairs the stores of two sums, each rounded to double
// through memory, in an SSE register: more work than storing each (about a
// tenth of the time of a grid's points).

#include "blockterms.h"

#include <algorithm>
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
bool ArgumentsInRange(long double lastH, long double X)
{
    return std::fabs(lastH * X) < 0x1p63L;
}

// Calls each(i, reciprocals) for the terms first..last in order (give it
// its inputs by value: through references the compiler reloads them after
// every store of a result). Each
// reciprocal 1/(2j+1) serves four neighbouring terms, so the reciprocals
// are divided out once for a run of terms and kept in memory.
template <class Each>
void ForEachTerm(std::int64_t first, std::int64_t last, Each&& each)
{
    constexpr std::int64_t kRun = 256;
    // r[k] = 1/(2(f+k) - 5): term i takes r[i-f+4], r[i-f], r[i-f+3], r[i-f+1]
    // for 2i+3, 2i-5, 2i+1 and 2i-3.
    long double r[kRun + 4];
    for (std::int64_t f = first; f <= last; f += kRun) {
        const std::int64_t l = std::min(last, f + kRun - 1);
        for (std::int64_t k = 0; k <= l - f + 4; ++k)
            r[k] = Reciprocal(2 * (f + k) - 5);
        for (std::int64_t i = f; i <= l; ++i) {
            const long double* ri = r + (i - f);
            each(i, TTermReciprocals{ri[4], ri[0], ri[3], ri[1]});
        }
    }
}

// Calls block(decayOf) with the decay of each term's rate at t: at D = +-0,
// where every rate is exactly 1, the decay of rate 1, formed once.
template <TSteps S, class Block>
void WithDecays(long double D, long double T, Block&& block)
{
    if (D == 0)
        block(TDecayOfRateOne{Decay<S>(1.0L, T)});
    else
        block(TDecayAtT<S>{T});
}

// Calls each(k, products of term k at x) for the shared parts in order.
template <class Each>
void ForProductsAtX(const TTermForX* terms, std::int64_t count, long double X, TStandIns standIns, Each&& each)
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
void ForProductsAtT(const TTermForT* terms, std::int64_t count, long double T, Each&& each)
{
    for (std::int64_t k = 0; k < count; ++k)
        each(k, ProductsAtT<kProven>(terms[k], T));
}

}  // namespace

void FastBlockTermProducts(std::int64_t first, std::int64_t last, long double D, long double X, long double T,
                           TStandIns standIns, TTermProducts* out)
{
    WithFastSteps(standIns, last, ArgumentsInRange(OddNumberOf(last), X), [=]<TSteps S>() {
        WithDecays<S>(D, T, [=](auto decayOf) {
            ForEachTerm(first, last, [=](std::int64_t i, const TTermReciprocals& r) {
                out[i - first] = TermProductsBy<S>(i, D, X, r, decayOf);
            });
        });
    });
}

void FastBlockAddTerms(std::int64_t first, std::int64_t last, long double D, long double X, long double T,
                       TStandIns standIns, TPartialSums& sums)
{
    TPartialSums at = sums;
    WithFastSteps(standIns, last, ArgumentsInRange(OddNumberOf(last), X), [=, &at]<TSteps S>() {
        WithDecays<S>(D, T, [=, &at](auto decayOf) {
            ForEachTerm(first, last, [=, &at](std::int64_t i, const TTermReciprocals& r) {
                AddTerm(at, TermProductsBy<S>(i, D, X, r, decayOf));
            });
        });
    });
    sums = at;
}

void FastBlockTermsForX(std::int64_t first, std::int64_t last, long double D, long double T, TStandIns standIns,
                        TTermForX* out)
{
    WithFastSteps(standIns, last, false, [=]<TSteps S>() {
        ForEachTerm(first, last,
                    [=](std::int64_t i, const TTermReciprocals& r) { out[i - first] = TermForX<S>(i, D, T, r); });
    });
}

void FastBlockProductsAtX(const TTermForX* terms, std::int64_t count, long double X, TStandIns standIns,
                          TTermProducts* out)
{
    ForProductsAtX(terms, count, X, standIns, [out](std::int64_t k, const TTermProducts& q) { out[k] = q; });
}

void FastBlockAddAtX(const TTermForX* terms, std::int64_t count, long double X, TStandIns standIns, TPartialSums& sums)
{
    // The sums in a local while they grow: through the reference they would
    // be stored and reloaded around every term.
    TPartialSums at = sums;
    ForProductsAtX(terms, count, X, standIns, [&at](std::int64_t, const TTermProducts& q) { AddTerm(at, q); });
    sums = at;
}

void FastBlockTermsForT(std::int64_t first, std::int64_t last, long double D, long double X, TStandIns standIns,
                        TTermForT* out)
{
    WithFastSteps(standIns, last, ArgumentsInRange(OddNumberOf(last), X), [=]<TSteps S>() {
        ForEachTerm(first, last,
                    [=](std::int64_t i, const TTermReciprocals& r) { out[i - first] = TermForT<S>(i, D, X, r); });
    });
}

void FastBlockProductsAtT(const TTermForT* terms, std::int64_t count, long double T, TTermProducts* out)
{
    ForProductsAtT(terms, count, T, [out](std::int64_t k, const TTermProducts& q) { out[k] = q; });
}

void FastBlockAddAtT(const TTermForT* terms, std::int64_t count, long double T, TPartialSums& sums)
{
    TPartialSums at = sums;
    ForProductsAtT(terms, count, T, [&at](std::int64_t, const TTermProducts& q) { AddTerm(at, q); });
    sums = at;
}

void FastBlockTermsAtX(std::int64_t first, std::int64_t last, long double X, TStandIns standIns, TTermAtX* out)
{
    WithFastSteps(standIns, last, ArgumentsInRange(OddNumberOf(last), X), [=]<TSteps S>() {
        ForEachTerm(first, last,
                    [=](std::int64_t i, const TTermReciprocals& r) { out[i - first] = TermAtX<S>(i, X, r); });
    });
}

void FastBlockAddTermsAtX(const TTermAtX* terms, std::int64_t first, std::int64_t last, long double D, long double T,
                          TPartialSums& sums)
{
    TPartialSums at = sums;
    WithDecays<kProven>(D, T, [=, &at](auto decayOf) {
        for (std::int64_t i = first; i <= last; ++i)
            AddTerm(at, ProductsOfTermAtX(i, terms[i - first], D, decayOf));
    });
    sums = at;
}

void FastBlockTermsForD(std::int64_t first, std::int64_t last, long double D, TStandIns standIns, TTermForD* out)
{
    WithFastSteps(standIns, last, false, [=]<TSteps S>() {
        ForEachTerm(first, last,
                    [=](std::int64_t i, const TTermReciprocals& r) { out[i - first] = TermForD<S>(i, D, r); });
    });
}

void FastBlockFactorsAtT(const TTermForD* terms, std::int64_t count, long double T, TTermFactors* out)
{
    for (std::int64_t k = 0; k < count; ++k)
        out[k] = FactorsAtT<kProven>(terms[k], T);
}

void FastBlockSinCos(std::int64_t first, std::int64_t last, long double X, TStandIns standIns, TTermSinCos* out)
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

void FastBlockAddAtXForTs(std::int64_t first, std::int64_t last, long double X, TStandIns standIns,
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
