#pragma once
// The partial sums while the terms are added: each new sum is formed in
// extended from the term's product, then rounded to double, term after
// term in order (q + sum, and sum - q for d2n/dx2).

#include <cmath>
#include <cstdint>

#include "problem.h"
#include "seriesterm.h"
#include "splitproducts.h"

namespace rdcalc {

struct TPartialSums {
    double N = +0.0, Nt = +0.0, Nx = +0.0, Nxx = +0.0;
};

// Adds a term's products. ChangesNt false: its Nt product is +-0, which
// leaves a sum that is not -0 as it is (x + +-0 = x), and is not added.
template <bool ChangesNt = true>
inline void AddTerm(TPartialSums& sums, const TTermProducts& q)
{
    x87::AddToDouble(sums.N, q.N);
    if constexpr (ChangesNt)
        x87::AddToDouble(sums.Nt, q.Nt);
    x87::AddToDouble(sums.Nx, q.Nx);
    x87::SubtractFromDoubleSum(sums.Nxx, q.Nxx);
}

// Whether a sum is -0, which adding +-0 may change.
inline bool IsNegativeZero(double sum)
{
    return sum == 0 && std::signbit(sum);
}

// Adds the terms first to last (inclusive) one after another by the
// instructions themselves, checking every term: ends with the failure of
// the first fault.
void SumTerms(const TProblemParams& params, std::int64_t first, std::int64_t last, TPartialSums& sums);

// Adds the products of consecutive terms, split as they were handed over.
// The flags are read once for the run; when the additions faulted, they
// are made again from the sums as they stood, checking every term, so that
// the failure comes at its term.
// With TNtForm::None, the products' Nt are +-0, not handed over, and the
// sum of Nt, which must not be -0, stays as it is.
void AddProducts(const TSplitProducts* products, std::int64_t count, TNtForm nt, TPartialSums& sums);

// The finished sums: x is added to N and 1 to Nx after the series part.
TSeriesSums FinishSums(const TProblemParams& params, TPartialSums sums);

}  // namespace rdcalc
