#include "series.h"

#include "foundation/numericenvironment.h"
#include "seriesterm.h"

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

TSeriesSums FinishSums(const TProblemParams& params, TPartialSums sums)
{
    long double X = params.X;
    BeginFaultWatch(X);
    sums.N = static_cast<double>(sums.N + X);
    sums.Nx = static_cast<double>(sums.Nx + 1.0L);
    CheckFaults(sums.N, sums.Nt, sums.Nx, sums.Nxx);
    return {sums.N, sums.Nt, sums.Nx, sums.Nxx};
}

TSeriesSums SumSeries(const TProblemParams& params)
{
    TPartialSums sums;
    // 64-bit index: i and 2i + 3 stay exact up to TermCount = 2^31 - 1.
    SumTerms(params, 1, params.TermCount, sums);
    return FinishSums(params, sums);
}

}  // namespace rdcalc
