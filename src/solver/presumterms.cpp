// Built as blockterms.cpp is (see its head).

#include "presumterms.h"

#include "faststeps.h"

namespace rdcalc {

namespace {

// A function of its own that takes the inputs as values, as the loops of
// blockterms.cpp.
template <TSteps S, class TDecayOf>
void SumTermProductsAhead(std::int64_t first, std::int64_t last, double D, double X, TDecayOf decayOf, TRunsAhead& runs)
{
    TPartialSums even = runs.even, odd = runs.odd;
    TRunsAhead::TRanges ranges = runs.ranges;
    for (std::int64_t i = first; i <= last; ++i)
        AddAhead<TDecayOf::kChangesNt>(even, odd, ranges, TermProductsBy<S>(i, D, X, ReciprocalsOf(i), decayOf));
    runs.even = even;
    runs.odd = odd;
    runs.ranges = ranges;
}

}  // namespace

void AddToRunsAhead(std::int64_t first, std::int64_t last, double D, double X, double T, TStandIns standIns,
                    TRunsAhead& runs)
{
    faststeps::WithPointSteps(first, last, D, X, T, standIns, true, [&]<TSteps S>(auto decayOf) {
        SumTermProductsAhead<S>(first, last, D, X, decayOf, runs);
    });
}

}  // namespace rdcalc
