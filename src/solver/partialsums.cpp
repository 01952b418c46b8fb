#include "partialsums.h"

#include "foundation/numericenvironment.h"

namespace rdcalc {

void SumTerms(const TProblemParams& params, std::int64_t first, std::int64_t last, TPartialSums& sums)
{
    long double D = params.D;
    long double X = params.X;
    long double T = params.T;
    BeginFaultWatch(D, X, T);
    for (std::int64_t i = first; i <= last; ++i) {
        AddTerm(sums, TermProducts(i, D, X, T));
        CheckFaults(sums.N, sums.Nt, sums.Nx, sums.Nxx);
    }
}

void AddProducts(const TTermProducts* products, std::int64_t count, TPartialSums& sums)
{
    const TPartialSums before = sums;
    long double guard = 0;
    BeginFaultWatch(guard);
    for (std::int64_t i = 0; i < count; ++i)
        AddTerm(sums, products[i]);
    if (!HasTrappedFault(StatusWordAfter(sums.N, sums.Nt, sums.Nx, sums.Nxx)))
        return;
    sums = before;
    for (std::int64_t i = 0; i < count; ++i) {
        AddTerm(sums, products[i]);
        CheckFaults(sums.N, sums.Nt, sums.Nx, sums.Nxx);
    }
}

TSeriesSums FinishSums(const TProblemParams& params, TPartialSums sums)
{
    long double X = params.X;
    BeginFaultWatch(X);
    sums.N = static_cast<double>(sums.N + X);
    sums.Nx = static_cast<double>(sums.Nx + 1.0L);
    CheckFaults(sums.N, sums.Nt, sums.Nx, sums.Nxx);
    return {sums.N, sums.Nt, sums.Nx, sums.Nxx};
}

}  // namespace rdcalc
