// Built without GCC's tree loop optimisations and its SLP vectoriser: the
// first carry values from one term to the next through the x87 register
// stack, which has no room for them, so they go round through 80-bit
// spills that cost more than forming them again; the second pairs the
// stores of two sums, each rounded to double through memory, in an SSE
// register: more work than storing each.

#include "blockterms.h"

#include <cmath>

#include "faststeps.h"

namespace rdcalc {

using faststeps::ArgumentsInRange;
using faststeps::kNtFormOf;
using faststeps::kProven;
using faststeps::WithFastSteps;
using faststeps::WithPointSteps;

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

// The loops over the terms of one point, each a function of its own that
// takes the inputs as values: nested in the lambdas of the dispatch, the
// compiler reaches them through the closures and keeps copies of the sums
// in other registers, which costs a sixth of a term's time.

template <TSteps S, class TDecayOf>
void StoreTermProducts(std::int64_t first, std::int64_t last, double D, double X, TDecayOf decayOf, TSplitProducts* out)
{
    for (std::int64_t i = first; i <= last; ++i)
        StoreSplit<kNtFormOf<TDecayOf>>(TermProductsBy<S>(i, D, X, ReciprocalsOf(i), decayOf), out[i - first]);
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

// Calls each(k, products of term k at x) for the shared parts in order.
template <class Each>
void ForProductsAtX(const TTermAcrossX* terms, std::int64_t count, double X, TStandIns standIns, Each&& each)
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
void ForProductsAtT(const TTermAcrossT* terms, std::int64_t count, double T, Each&& each)
{
    for (std::int64_t k = 0; k < count; ++k)
        each(k, ProductsAtT<kProven>(terms[k], T));
}

}  // namespace

void FormSplitProducts(std::int64_t first, std::int64_t last, double D, double X, double T, TStandIns standIns,
                       TSplitProducts* out)
{
    WithPointSteps(first, last, D, X, T, standIns, true,
                   [=]<TSteps S>(auto decayOf) { StoreTermProducts<S>(first, last, D, X, decayOf, out); });
}

void FormAndAddTerms(std::int64_t first, std::int64_t last, double D, double X, double T, TStandIns standIns,
                     TPartialSums& sums)
{
    WithPointSteps(first, last, D, X, T, standIns, !IsNegativeZero(sums.Nt),
                   [&]<TSteps S>(auto decayOf) { AddTermProducts<S>(first, last, D, X, decayOf, sums); });
}

void FormTermsAcrossX(std::int64_t first, std::int64_t last, double D, double T, TStandIns standIns, TTermAcrossX* out)
{
    WithFastSteps(standIns, last, false, [=]<TSteps S>() {
        for (std::int64_t i = first; i <= last; ++i)
            out[i - first] = TermAcrossX<S>(i, D, T, ReciprocalsOf(i));
    });
}

void FormProductsAtX(const TTermAcrossX* terms, std::int64_t count, double X, TStandIns standIns, TTermProducts* out)
{
    ForProductsAtX(terms, count, X, standIns, [out](std::int64_t k, const TTermProducts& q) { out[k] = q; });
}

void AddProductsAtX(const TTermAcrossX* terms, std::int64_t count, double X, TStandIns standIns, TPartialSums& sums)
{
    TPartialSums at = sums;
    ForProductsAtX(terms, count, X, standIns, [&at](std::int64_t, const TTermProducts& q) { AddTerm(at, q); });
    sums = at;
}

void FormTermsAcrossT(std::int64_t first, std::int64_t last, double D, double X, TStandIns standIns, TTermAcrossT* out)
{
    WithFastSteps(standIns, last, ArgumentsInRange(OddNumberOf(last), X), [=]<TSteps S>() {
        for (std::int64_t i = first; i <= last; ++i)
            out[i - first] = TermAcrossT<S>(i, D, X, ReciprocalsOf(i));
    });
}

void FormProductsAtT(const TTermAcrossT* terms, std::int64_t count, double T, TTermProducts* out)
{
    ForProductsAtT(terms, count, T, [out](std::int64_t k, const TTermProducts& q) { out[k] = q; });
}

void AddProductsAtT(const TTermAcrossT* terms, std::int64_t count, double T, TPartialSums& sums)
{
    TPartialSums at = sums;
    ForProductsAtT(terms, count, T, [&at](std::int64_t, const TTermProducts& q) { AddTerm(at, q); });
    sums = at;
}

void FormTermsOfD(std::int64_t first, std::int64_t last, double D, TStandIns standIns, TTermOfD* out)
{
    WithFastSteps(standIns, last, false, [=]<TSteps S>() {
        for (std::int64_t i = first; i <= last; ++i)
            out[i - first] = TermOfD<S>(i, D, ReciprocalsOf(i));
    });
}

void FormFactorsAtT(const TTermOfD* terms, std::int64_t count, double T, TTermFactors* out)
{
    for (std::int64_t k = 0; k < count; ++k)
        out[k] = FactorsAtT<kProven>(terms[k], T);
}

void FormSinCosAtX(std::int64_t first, std::int64_t last, double X, TStandIns standIns, TTermSinCos* out)
{
    // No first factor is taken here: the term number does not matter.
    WithFastSteps(standIns, 0, ArgumentsInRange(OddNumberOf(last), X), [=]<TSteps S>() {
        for (std::int64_t i = first; i <= last; ++i)
            out[i - first] = SinCosOf<S>(OddNumberOf(i), X);
    });
}

void AddProductsOfFactors(const TTermFactors* factors, const TTermSinCos* sinCos, std::int64_t count,
                          TPartialSums& sums)
{
    TPartialSums at = sums;
    for (std::int64_t k = 0; k < count; ++k)
        AddTerm(at, ProductsOf(factors[k], sinCos[k]));
    sums = at;
}

void AddProductsOfRow(const TTermFactors* factors, const TTermSinCos* sinCos, std::size_t stride, std::int64_t count,
                      TPartialSums* sums, std::size_t points)
{
    for (std::int64_t k = 0; k < count; ++k) {
        const TTermFactors term = factors[k];
        const TTermSinCos* at = sinCos + k;
        for (std::size_t j = 0; j < points; ++j, at += stride)
            AddTerm(sums[j], ProductsOf(term, *at));
    }
}

void FormAndAddAtXForTs(std::int64_t first, std::int64_t last, double X, TStandIns standIns,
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
