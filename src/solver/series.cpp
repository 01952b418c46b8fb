#include "series.h"

#include "partialsums.h"

namespace rdcalc {

TSeriesSums SumSeries(const TProblemParams& params)
{
    TPartialSums sums;
    // 64-bit index: i and 2i + 3 stay exact up to TermCount = 2^31 - 1.
    SumTerms(params, 1, params.TermCount, sums);
    return FinishSums(params, sums);
}

}  // namespace rdcalc
