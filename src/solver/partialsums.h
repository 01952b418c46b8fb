#pragma once
// The partial sums while the terms are added: each new sum is formed in
// extended from the term's product, then rounded to double, term after
// term in order.

#include <cstdint>

#include "problem.h"
#include "seriesterm.h"

namespace rdcalc {

struct TPartialSums {
    double N = +0.0, Nt = +0.0, Nx = +0.0, Nxx = +0.0;
};

inline void AddTerm(TPartialSums& sums, const TTermProducts& q)
{
    sums.N = static_cast<double>(q.N + sums.N);
    sums.Nt = static_cast<double>(q.Nt + sums.Nt);
    sums.Nx = static_cast<double>(q.Nx + sums.Nx);
    sums.Nxx = static_cast<double>(sums.Nxx - q.Nxx);
}

// Adds the terms first to last (inclusive) one after another by the
// instructions themselves, checking every term: ends with the failure of
// the first fault.
void SumTerms(const TProblemParams& params, std::int64_t first, std::int64_t last, TPartialSums& sums);

// Adds the products of consecutive terms. The flags are read once for
// the run; when the additions faulted, they are made again from the sums
// as they stood, checking every term, so that the failure comes at its term.
void AddProducts(const TTermProducts* products, std::int64_t count, TPartialSums& sums);

// The finished sums: x is added to N and 1 to Nx after the series part.
TSeriesSums FinishSums(const TProblemParams& params, TPartialSums sums);

}  // namespace rdcalc
