#pragma once
// How the loops of blocks (blockterms.cpp, presumterms.cpp) choose their
// steps: the cheapest stand-ins known to give the bits of the
// instructions, and each term's decay as NtFormFrom says.

#include <cmath>
#include <cstdint>

#include "blockterms.h"
#include "firstfactor.h"
#include "seriesterm.h"
#include "splitproducts.h"
#include "standins.h"
#include "steps.h"

namespace rdcalc::faststeps {

// The proven stand-ins, which every block may use.
inline constexpr TSteps kProven{.ZeroDecay = true, .CosPiInRange = true};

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
inline bool ArgumentsInRange(double lastH, double X)
{
    return std::fabs(x87::MulDouble(lastH, X)) < 0x1p63L;
}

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

// How each decay hands over the Nt products, as NtFormFrom says.
template <class TDecayOf>
inline constexpr TNtForm kNtFormOf = TDecayOf::kChangesNt ? TNtForm::Wide : TNtForm::None;
template <>
inline constexpr TNtForm kNtFormOf<TDecayOfRateOne> = TNtForm::Split;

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

}  // namespace rdcalc::faststeps
